#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How numbers are written in the sheets and how a float is written back as text.
// Stricter than strtol and strtof on purpose: no inf, nan or hexadecimal, so a
// word in a text column never turns into a number.
class SheetNumber {
 public:
  // White space, an optional sign, digits, white space; within 32 bits.
  static std::optional<std::int32_t> ReadInt(std::string_view text);
  // White space, an optional sign, digits in which "," may group the integer part,
  // an optional "." with digits (at least one digit in all), an optional exponent,
  // white space. A value beyond the float range is not a float.
  static std::optional<float> ReadFloat(std::string_view text);
  // At most 7 significant digits, no trailing zeros, "." as the point, and the
  // form 1.5E+07 for magnitudes from 10^7 up or below 10^-5 (after rounding).
  static std::string GeneralText(float value);
};
