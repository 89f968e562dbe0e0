/*
 * Pins the number grammar of the sheets in both directions. Each text is read once as an integer
 * and once as a float, and the two readers may disagree, because the float reader takes points,
 * exponents and commas that the integer reader refuses. The second test goes from float to text
 * and fixes the number of digits and the switch to exponent form.
 */
#include "data/SheetNumber.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// One text with the result of both readers; std::nullopt means that the reader refuses the text
// rather than throwing.
struct ReadCase {
  std::string text;
  std::optional<std::int32_t> asInt;
  std::optional<float> asFloat;
};

TEST(SheetNumber, RecognisesIntegersAndFloats) {
  // Spaces, tabs and carriage returns around a number are dropped, but not inside it. Commas may
  // stand anywhere after the first digit of the whole part, so "12,34" is 1234, yet not at the
  // start or after the point. A float too large is refused ("1e39"), while one too small becomes 0
  // ("1e-50").
  const std::vector<ReadCase> cases = {
      {" 42 ", 42, 42.f},
      {"\t7\r", 7, 7.f},
      {"+5", 5, 5.f},
      {"-0", 0, 0.f},
      {"007", 7, 7.f},
      {"2147483647", 2147483647, 2147483647.f},
      {"-2147483648", -2147483647 - 1, -2147483648.f},
      {"2147483648", std::nullopt, 2147483648.f},
      {"-2147483649", std::nullopt, -2147483649.f},
      {"1,000", std::nullopt, 1000.f},
      {"1,000.5", std::nullopt, 1000.5f},
      {"12,34", std::nullopt, 1234.f},
      {"1,", std::nullopt, 1.f},
      {"1,000e2", std::nullopt, 100000.f},
      {".5", std::nullopt, 0.5f},
      {"5.", std::nullopt, 5.f},
      {"-1.07", std::nullopt, -1.07f},
      {"1e3", std::nullopt, 1000.f},
      {"1E-2", std::nullopt, 0.01f},
      {"+1.5e+3 ", std::nullopt, 1500.f},
      {"1e-50", std::nullopt, 0.f},
      {",5", std::nullopt, std::nullopt},
      {"1.000,5", std::nullopt, std::nullopt},
      {".", std::nullopt, std::nullopt},
      {"1e", std::nullopt, std::nullopt},
      {"e3", std::nullopt, std::nullopt},
      {"1e39", std::nullopt, std::nullopt},
      {"-1e39", std::nullopt, std::nullopt},
      {"inf", std::nullopt, std::nullopt},
      {"Infinity", std::nullopt, std::nullopt},
      {"nan", std::nullopt, std::nullopt},
      {"0x10", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {" ", std::nullopt, std::nullopt},
      {"-", std::nullopt, std::nullopt},
      {"--5", std::nullopt, std::nullopt},
      {"5 5", std::nullopt, std::nullopt},
      {"1.2.3", std::nullopt, std::nullopt},
      {"1.5f", std::nullopt, std::nullopt},
      {"'1000", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SheetNumber::ReadInt(c.text), c.asInt) << '"' << c.text << '"';
    EXPECT_EQ(SheetNumber::ReadFloat(c.text), c.asFloat) << '"' << c.text << '"';
  }
}

TEST(SheetNumber, WritesFloatsInGeneralForm) {
  // At most seven significant digits are kept, so 123.456789 gives 123.4568. Exponent form starts
  // at 1e7 upwards and below 0.00001 downwards, with at least two exponent digits.
  const std::vector<std::pair<float, std::string>> cases = {
      {1.1f, "1.1"},
      {2.0f, "2"},
      {1.07f, "1.07"},
      {1.05f, "1.05"},
      {100.f, "100"},
      {-2.5f, "-2.5"},
      {1.f / 3, "0.3333333"},
      {123.456789f, "123.4568"},
      {1234567.f, "1234567"},
      {9999999.f, "9999999"},
      {12345678.f, "1.234568E+07"},
      {1e7f, "1E+07"},
      {3e9f, "3E+09"},
      {1e38f, "1E+38"},
      {0.0001f, "0.0001"},
      {0.00001f, "0.00001"},
      {9.9999999e-6f, "0.00001"},  // the magnitude after rounding decides
      {0.0000123f, "0.0000123"},
      {0.000001f, "1E-06"},
      {-1.5e-7f, "-1.5E-07"},
      {0.f, "0"},
      {-0.f, "0"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(SheetNumber::GeneralText(value), text) << text;
}

}  // namespace
