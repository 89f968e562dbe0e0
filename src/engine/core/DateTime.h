#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// A local civil date and time with microsecond precision, without a time zone:
// the game stores local times and counts elapsed time as their plain difference.
class DateTime {
 public:
  DateTime() = default;
  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, double second = 0);
  static DateTime FromMicros(std::int64_t micros) { return DateTime(micros); }
  // The host's local time now.
  static DateTime HostNow();
  // "YYYY-MM-DD HH:MM:SS"; anything else (or an impossible date) gives nothing.
  static std::optional<DateTime> Parse(const std::string& text);

  std::string ToString() const;  // "YYYY-MM-DD HH:MM:SS", the seconds truncated
  DateTime AddSeconds(double seconds) const;
  // The same time without its fraction of a second (the start of its second).
  DateTime WholeSeconds() const;
  double SecondsSince(const DateTime& earlier) const;
  std::int64_t micros() const { return micros_; }
  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;

  auto operator<=>(const DateTime&) const = default;

 private:
  explicit DateTime(std::int64_t micros) : micros_(micros) {}
  void Civil(int& y, int& m, int& d) const;

  std::int64_t micros_ = 0;  // since 1970-01-01 00:00:00 local
};

}  // namespace engine
