/*
 * Sends decimal text through parsing and printing, and checks that malformed text is refused by
 * both parsing functions.
 */
#include "platform/BigInteger.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(BigInteger, ParsesPlainDecimalTextOnly) {
  const std::string big = "-" + std::string(300, '9');
  // Leading zeros and the sign of zero are lost in printing, while 300 nines exceed any built-in
  // integer.
  const std::vector<std::pair<std::string, std::string>> valid = {
      {"0", "0"}, {"0500", "500"}, {"-12", "-12"}, {"-0", "0"}, {big, big}};
  for (const auto& [text, value] : valid) {
    auto parsed = TryParseBigInteger(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(ToDecimalText(*parsed), value);
  }
  for (std::string text : {"", "-", "+1", " 1", "1 ", "1 2", "0x10", "1e3", "12a", "--1", "1.0"}) {
    EXPECT_FALSE(TryParseBigInteger(text)) << '"' << text << '"';
    EXPECT_THROW(ParseBigInteger(text), std::invalid_argument) << '"' << text << '"';
  }
}

}  // namespace
