/*
 * Keeps a local time as one signed count of microseconds and converts it to and from calendar
 * fields. FromCivil builds the count for Parse and HostNow too, through DaysFromCivil; the getters
 * and ToString take it apart again with CivilFromDays and FloorDiv. Adding and comparing work on
 * the count alone, so no calendar rule is involved there.
 */
#include "engine/core/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

constexpr std::int64_t kMicrosPerSecond = 1000000;
constexpr std::int64_t kMicrosPerDay = 86400 * kMicrosPerSecond;

// Days from 1970-01-01 in the proleptic Gregorian calendar (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // comes last, where it shifts no other month.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Day of the March-based year, from 0: 1 March gives 0, 1 April gives 155 / 5 = 31, and 1
  // January gives 1532 / 5 = 306.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era is 400 years or 146097 days; subtracting 719468, the days from 0000-03-01 to
  // 1970-01-01, makes the latter day 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days counted so far before dividing by 365, so the last day of a leap year
  // does not spill into the next year.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Rounds down where plain division rounds toward zero: one microsecond before 1970 is day -1, not
// day 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, double second) {
  std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  // Rounded to the nearest microsecond; a value that reaches 60 seconds simply carries into the
  // next minute, as the parts are summed.
  auto micros = static_cast<std::int64_t>(std::llround(second * kMicrosPerSecond));
  return DateTime(days * kMicrosPerDay + (hour * 3600LL + minute * 60LL) * kMicrosPerSecond + micros);
}

DateTime DateTime::HostNow() {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  auto sub = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % kMicrosPerSecond;
  return FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                   local.tm_sec + static_cast<double>(sub) / kMicrosPerSecond);
}

std::optional<DateTime> DateTime::Parse(const std::string& text) {
  // Exactly "YYYY-MM-DD HH:MM:SS": a tampered record must not read as a time.
  if (text.size() != 19) return std::nullopt;
  static const char kShape[] = "dddd-dd-dd dd:dd:dd";
  for (std::size_t i = 0; i < 19; ++i) {
    bool digit = text[i] >= '0' && text[i] <= '9';
    if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
  }
  auto num = [&](std::size_t at, std::size_t len) { return std::stoi(text.substr(at, len)); };
  int y = num(0, 4), mo = num(5, 2), d = num(8, 2), h = num(11, 2), mi = num(14, 2), s = num(17, 2);
  // The month is checked before DaysInMonth uses it as an index. The hour, minute and second need
  // no lower bound, since the shape admits digits only and no sign.
  if (mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59) return std::nullopt;
  return FromCivil(y, mo, d, h, mi, s);
}

void DateTime::Civil(int& y, int& m, int& d) const { CivilFromDays(FloorDiv(micros_, kMicrosPerDay), y, m, d); }

std::string DateTime::ToString() const {
  int y, m, d;
  Civil(y, m, d);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, hour(), minute(), second());
  return buf;
}

DateTime DateTime::AddSeconds(double seconds) const {
  return DateTime(micros_ + static_cast<std::int64_t>(std::llround(seconds * kMicrosPerSecond)));
}

DateTime DateTime::WholeSeconds() const { return DateTime(FloorDiv(micros_, kMicrosPerSecond) * kMicrosPerSecond); }

double DateTime::SecondsSince(const DateTime& earlier) const {
  return static_cast<double>(micros_ - earlier.micros_) / kMicrosPerSecond;
}

int DateTime::year() const {
  int y, m, d;
  Civil(y, m, d);
  return y;
}
int DateTime::month() const {
  int y, m, d;
  Civil(y, m, d);
  return m;
}
int DateTime::day() const {
  int y, m, d;
  Civil(y, m, d);
  return d;
}
// The remainder of a negative count is negative, so 24 is added: hour -1 becomes 23, the last hour
// of 1969-12-31.
int DateTime::hour() const { return static_cast<int>(FloorDiv(micros_, 3600 * kMicrosPerSecond) % 24 + 24) % 24; }
int DateTime::minute() const { return static_cast<int>((FloorDiv(micros_, 60 * kMicrosPerSecond) % 60 + 60) % 60); }
int DateTime::second() const { return static_cast<int>((FloorDiv(micros_, kMicrosPerSecond) % 60 + 60) % 60); }

}  // namespace engine
