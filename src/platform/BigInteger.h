#pragma once
#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

// Gold and prices grow into hundreds of digits.
using BigInteger = mpz_class;

// Reads plain decimal text: an optional minus and one or more digits, nothing else.
// GMP on its own would skip white space inside the digits and, in base 0, read
// "0500" as octal; stored gold must never be read that way.
std::optional<BigInteger> TryParseBigInteger(std::string_view text);
// The same, throwing std::invalid_argument that quotes the text.
BigInteger ParseBigInteger(std::string_view text);
// Plain decimal text with a leading minus when negative.
std::string ToDecimalText(const BigInteger& value);
