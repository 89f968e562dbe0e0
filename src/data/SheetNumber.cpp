/*
 * Reads sheet numbers from text and writes floats back as text, independently of the cell types.
 * Both readers walk the text with a Cursor and accept it only when nothing but blanks is left
 * over. Floats are first reduced to a plain literal for strtof. Writing goes the other way: the
 * value is cut to seven significant digits, then laid out in fixed or scientific form.
 */
#include "data/SheetNumber.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The white space the sheets' number grammar allows around a number.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads characters left to right; every Take returns whether it consumed.
struct Cursor {
  // A view, so the text must outlive the cursor.
  std::string_view text;
  std::size_t pos = 0;

  bool AtEnd() const { return pos == text.size(); }
  // Returns a null character at the end, so callers can compare without testing for the end first.
  char Peek() const { return AtEnd() ? '\0' : text[pos]; }
  void SkipBlanks() {
    while (!AtEnd() && IsBlank(text[pos])) ++pos;
  }
  bool TakeSign(std::string& out) {
    if (Peek() != '+' && Peek() != '-') return false;
    out += text[pos++];
    return true;
  }
  // Digits into `out`; with `grouped`, "," after the first digit is skipped.
  int TakeDigits(std::string& out, bool grouped) {
    int count = 0;
    while (!AtEnd() && (IsDigit(text[pos]) || (grouped && count > 0 && text[pos] == ','))) {
      // Commas are dropped and not counted: "1,234" adds "1234" and returns 4. Their spacing is
      // not checked, so "1,2,3" reads as 123.
      if (text[pos] != ',') out += text[pos], ++count;
      ++pos;
    }
    return count;
  }
};

// The float grammar without its value: the plain text strtof reads, or nothing.
std::optional<std::string> FloatLiteral(std::string_view text) {
  Cursor in{text};
  std::string out;
  in.SkipBlanks();
  in.TakeSign(out);
  int digits = in.TakeDigits(out, true);
  // Digits on one side of the point are enough: ".5" and "5." pass, "." alone does not.
  if (in.Peek() == '.') {
    out += in.text[in.pos++];
    digits += in.TakeDigits(out, false);
  }
  if (digits == 0) return std::nullopt;
  if (in.Peek() == 'e' || in.Peek() == 'E') {
    out += in.text[in.pos++];
    in.TakeSign(out);
    // An exponent mark needs digits, so "1e" is refused.
    if (in.TakeDigits(out, false) == 0) return std::nullopt;
  }
  in.SkipBlanks();
  // strtof would read "12abc" as 12, so leftovers are refused here.
  if (!in.AtEnd()) return std::nullopt;
  return out;
}

// Stands for d.ddd times a power of ten: digits "125" with exponent 1 is 12.5.
struct Decimal {
  bool negative;
  std::string digits;  // significant digits, no trailing zeros
  int exponent;        // of the first digit
};

// Needs a finite value other than 0, which GeneralText() ensures: a zero would lose its digits to
// the trimming below.
Decimal SevenDigits(float value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(value));
  std::string_view s(buf);
  Decimal d{s[0] == '-', "", 0};
  if (d.negative) s.remove_prefix(1);
  // The offsets follow the "%.6e" layout: 12.5 prints as "1.250000e+01", giving "1" plus "250000"
  // here and the exponent from position 9. Trimming the zeros leaves "125".
  d.digits.assign(s.substr(0, 1)).append(s.substr(2, 6));
  d.exponent = std::atoi(std::string(s.substr(9)).c_str());
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
  return d;
}

std::string Scientific(const Decimal& d) {
  std::string out(1, d.digits[0]);
  if (d.digits.size() > 1) out.append(".").append(d.digits, 1);
  int e = std::abs(d.exponent);
  out.append(d.exponent < 0 ? "E-" : "E+");
  // The exponent has at least two digits: 1e-7 becomes "1E-07".
  if (e < 10) out.push_back('0');
  out.append(std::to_string(e));
  return out;
}

std::string Fixed(const Decimal& d) {
  // Digits "125" with exponent -2 need one zero after the point: "0.0125".
  if (d.exponent < 0) return "0." + std::string(-d.exponent - 1, '0') + d.digits;
  std::size_t whole = static_cast<std::size_t>(d.exponent) + 1;
  // Digits that end before the units are padded: "12" with exponent 3 becomes "1200".
  if (d.digits.size() <= whole) return d.digits + std::string(whole - d.digits.size(), '0');
  return d.digits.substr(0, whole) + "." + d.digits.substr(whole);
}

}  // namespace

std::optional<std::int32_t> SheetNumber::ReadInt(std::string_view text) {
  Cursor in{text};
  std::string sign, digits;
  in.SkipBlanks();
  in.TakeSign(sign);
  // Grouping is off for integers, so "1,234" is refused here although ReadFloat() takes it.
  if (in.TakeDigits(digits, false) == 0) return std::nullopt;
  in.SkipBlanks();
  if (!in.AtEnd()) return std::nullopt;
  // The negative side reaches one further, so "-2147483648" is accepted and "2147483648" is not.
  const std::int64_t limit = sign == "-" ? 2147483648LL : 2147483647LL;
  std::int64_t value = 0;
  for (char c : digits) {
    value = value * 10 + (c - '0');
    // Checked after each digit, so even a very long number cannot overflow the 64-bit value.
    if (value > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(sign == "-" ? -value : value);
}

std::optional<float> SheetNumber::ReadFloat(std::string_view text) {
  auto literal = FloatLiteral(text);
  if (!literal) return std::nullopt;
  // strtof sets errno on a range error but does not clear it, so an older error could be mistaken
  // for one.
  errno = 0;
  float value = std::strtof(literal->c_str(), nullptr);
  // ERANGE can also mean a value too small, which is kept: "1e40" is refused, while "1e-50" reads
  // as 0.
  if (errno == ERANGE && std::isinf(value)) return std::nullopt;
  return value;
}

std::string SheetNumber::GeneralText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // Covers negative zero too, which compares equal to 0 and so loses its sign.
  if (value == 0) return "0";
  Decimal d = SevenDigits(value);
  // 1234567 has exponent 6 and stays fixed, while 10000000 becomes "1E+07". At the small end
  // 0.00001 stays fixed and 0.000001 becomes "1E-06".
  bool scientific = d.exponent >= 7 || d.exponent < -5;
  std::string out = d.negative ? "-" : "";
  out.append(scientific ? Scientific(d) : Fixed(d));
  return out;
}
