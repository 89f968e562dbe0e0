/*
 * Builds the whole-number pair that Apply multiplies and divides by. Both public makers end in
 * Make, which needs the text beside the value because the text's length, not the value, sets the
 * scale.
 */
#include "data/DecimalScale.h"

#include <cmath>
#include <stdexcept>

#include "data/SheetNumber.h"

DecimalScale DecimalScale::FromText(const std::string& text) {
  auto multiplier = SheetNumber::ReadFloat(text);
  if (!multiplier) throw std::invalid_argument("\"" + text + "\" is not a number");
  return Make(text, *multiplier);
}

DecimalScale DecimalScale::FromFloat(float multiplier) {
  return Make(SheetNumber::GeneralText(multiplier), multiplier);
}

DecimalScale DecimalScale::Make(const std::string& text, float multiplier) {
  auto point = text.find('.');
  // Trailing zeros count: "1.50" gives scale 100 and factor 150, where "1.5" gives 10 and 15.
  int digits = point == std::string::npos ? static_cast<int>(text.size()) : static_cast<int>(text.size() - point - 1);
  float scale = static_cast<float>(std::pow(10.0, digits));
  // Testing the product covers the scale too: an infinite scale makes it infinite, or NaN when the
  // multiplier is 0.
  float product = multiplier * scale;
  // GMP aborts the process on an infinite or NaN double; refuse such a factor here.
  if (!std::isfinite(product)) throw std::invalid_argument("factor " + text + " is out of range");
  DecimalScale out;
  out.multiplier = multiplier;
  out.scale = BigInteger(static_cast<double>(scale));
  out.factor = BigInteger(static_cast<double>(product));  // truncates toward zero
  return out;
}
