/*
 * Converts a typed sheet value to the type a table needs, trying the integer, then the float, then
 * the text. Text goes through the SheetNumber readers, and a value that cannot be converted throws
 * with the value in the message.
 */
#include "data/SheetCell.h"

#include <cmath>
#include <stdexcept>

#include "data/SheetNumber.h"

std::int32_t SheetCell::ToInt() const {
  if (auto* i = std::get_if<std::int32_t>(&value_)) return *i;
  if (auto* f = std::get_if<float>(&value_)) {
    // nearbyint in the default rounding mode sends halves to the even neighbour.
    double rounded = std::nearbyint(static_cast<double>(*f));
    // Tested as a double, which holds both limits exactly, and before the cast, whose result is
    // undefined outside the range. A float of 2147483648 is refused.
    if (rounded < -2147483648.0 || rounded > 2147483647.0)
      throw std::invalid_argument(SheetNumber::GeneralText(*f) + " does not fit in an integer");
    return static_cast<std::int32_t>(rounded);
  }
  const auto& text = std::get<std::string>(value_);
  if (auto i = SheetNumber::ReadInt(text)) return *i;
  throw std::invalid_argument("\"" + text + "\" is not an integer");
}

float SheetCell::ToFloat() const {
  // Integers beyond 16777216 may lose their last digits: 16777217 becomes 16777216.
  if (auto* i = std::get_if<std::int32_t>(&value_)) return static_cast<float>(*i);
  if (auto* f = std::get_if<float>(&value_)) return *f;
  const auto& text = std::get<std::string>(value_);
  if (auto f = SheetNumber::ReadFloat(text)) return *f;
  throw std::invalid_argument("\"" + text + "\" is not a number");
}

std::string SheetCell::ToText() const {
  if (auto* i = std::get_if<std::int32_t>(&value_)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&value_)) return SheetNumber::GeneralText(*f);
  return std::get<std::string>(value_);
}
