#pragma once
#include <cstdint>
#include <string>
#include <variant>

// One value of a sheet: a 32-bit integer, a float or text, as the reader typed it.
// The table builders ask for the type they need through the three conversions.
class SheetCell {
 public:
  explicit SheetCell(std::int32_t value) : value_(value) {}
  explicit SheetCell(float value) : value_(value) {}
  explicit SheetCell(std::string value) : value_(std::move(value)) {}

  bool IsInt() const { return std::holds_alternative<std::int32_t>(value_); }
  bool IsFloat() const { return std::holds_alternative<float>(value_); }

  // A float rounds to the nearest integer, halves to the even one; text is read
  // as an integer. Throws std::invalid_argument when there is no such integer.
  std::int32_t ToInt() const;
  // Text is read as a number. Throws std::invalid_argument when it is none.
  float ToFloat() const;
  // A float in its general form (SheetNumber::GeneralText).
  std::string ToText() const;

 private:
  std::variant<std::int32_t, float, std::string> value_;
};
