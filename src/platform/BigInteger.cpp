/*
 * Converts between decimal text and GMP integers; the throwing reader delegates to the optional
 * one, so both accept exactly the same texts.
 */
#include "platform/BigInteger.h"

#include <stdexcept>

std::optional<BigInteger> TryParseBigInteger(std::string_view text) {
  std::size_t digitsAt = !text.empty() && text[0] == '-' ? 1 : 0;
  // Catches the empty text and a lone minus alike: for "-" digitsAt is 1, which equals the size.
  if (digitsAt == text.size()) return std::nullopt;
  for (std::size_t i = digitsAt; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  return BigInteger(std::string(text), 10);
}

BigInteger ParseBigInteger(std::string_view text) {
  auto value = TryParseBigInteger(text);
  if (!value) throw std::invalid_argument("not a decimal integer: \"" + std::string(text) + "\"");
  return *value;
}

std::string ToDecimalText(const BigInteger& value) { return value.get_str(10); }
