#pragma once
#include <string>

#include "platform/BigInteger.h"

// A decimal factor applied to gold without leaving integer arithmetic. The
// factor's text decides the scale S: 10 to the number of characters after the
// point, or to the whole length when there is none ("2" gives 10). The factor then
// becomes the whole number f = m × S, multiplied in single precision and truncated,
// so 1.05 gives f = 104 over S = 100 (1.05 × 100 is 104.99999 in a float), as every
// price of the game has always been computed.
struct DecimalScale {
  float multiplier = 1;
  BigInteger scale = 1;
  BigInteger factor = 1;

  // The factor as written in a sheet; throws std::invalid_argument unless the text
  // reads as a float.
  static DecimalScale FromText(const std::string& text);
  // The factor through its general text (at most 7 significant digits).
  static DecimalScale FromFloat(float multiplier);

  // value × f ÷ S, the division truncating toward zero.
  BigInteger Apply(const BigInteger& value) const { return value * factor / scale; }

 private:
  static DecimalScale Make(const std::string& text, float multiplier);
};
