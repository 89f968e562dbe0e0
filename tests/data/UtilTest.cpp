/*
 * Covers the helpers that turn numbers into display text and that multiply big integers by decimal
 * factors. Most tests are tables of input and expected output, chosen at the points where the
 * result changes form: group borders, truncation, negative numbers and the ends of int. The
 * logging tests put a capture in place of the log sink first and then compare the collected lines.
 */
#include "data/Util.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/Dbg.h"
#include "data/DecimalScale.h"
#include "data/GlobalData.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace {

// Collects the log for one test.
class LogCapture {
 public:
  LogCapture() {
    engine::Log::ResetOnce();
    // The sink keeps a pointer to this object, so the destructor has to take it out again before
    // the lines are destroyed. Two captures can't be used side by side, as the later one replaces
    // the sink.
    engine::Log::SetSink([this](engine::LogLevel, const std::string& line) { lines.push_back(line); });
  }
  ~LogCapture() { engine::Log::SetSink({}); }
  std::vector<std::string> lines;
};

BigInteger Big(const std::string& text) { return BigInteger(text, 10); }
// Computed by GMP directly, because powers such as 10^303 are far beyond the built-in integer
// types.
BigInteger PowerOfTen(unsigned long n) {
  BigInteger p;
  mpz_ui_pow_ui(p.get_mpz_t(), 10, n);
  return p;
}

TEST(Util, numberFormatShowsTheLeadingGroupAndItsSuffix) {
  const std::vector<std::string> suffixes = {"S0", "S1", "S2", "S3"};
  // The number is cut, not rounded, to three decimals, and trailing zeros are dropped: 1234567 is
  // 1.234S2 and 1050 is 1.05S1. Beyond the last suffix the leading part simply grows, as in
  // 1000S3. Zero gets no suffix, and a negative number is not divided into groups.
  const std::vector<std::pair<BigInteger, std::string>> cases = {
      {Big("0"), "0"},
      {Big("7"), "7S0"},
      {Big("999"), "999S0"},
      {Big("1000"), "1S1"},
      {Big("1005"), "1.005S1"},
      {Big("1050"), "1.05S1"},
      {Big("1500"), "1.5S1"},
      {Big("999999"), "999.999S1"},
      {Big("1234567"), "1.234S2"},
      {Big("1000000000"), "1S3"},
      {PowerOfTen(12), "1000S3"},
      {Big("1234567891234"), "1234.567S3"},
      {Big("-5000"), "-5000S0"},
  };
  LogCapture log;
  for (const auto& [number, text] : cases) EXPECT_EQ(Util::numberFormat(number, suffixes), text) << number;
  EXPECT_TRUE(log.lines.empty());
}

TEST(Util, numberFormatWithoutASuffixLogsAndGoesOn) {
  LogCapture log;
  // A missing suffix is left out of the text and does not stop the call. The three calls together
  // must log exactly two lines.
  EXPECT_EQ(Util::numberFormat(Big("1234"), {"S0"}), "1.234");
  EXPECT_EQ(Util::numberFormat(Big("1234567"), {"S0"}), "1234.567");
  EXPECT_EQ(Util::numberFormat(Big("7"), {}), "7");
  EXPECT_EQ(log.lines, (std::vector<std::string>{"Exception?", "Exception?"}));
}

TEST(Util, ShippedSuffixesCoverEveryGroupUpTo10To303) {
  engine::Resources::SetRoot(TOWERPOP_SOURCE_ASSETS);
  // Drops tables that an earlier test may have built from other sheets; the call at the end does
  // the same for the tests that follow.
  GlobalData::ForgetTables();
  const auto& suffixes = GlobalData::DataTable::NumberSuffix();
  // Each suffix covers three digits, so 10^303 belongs to index 303 / 3 = 101, and with index 0
  // that takes 102 entries.
  ASSERT_GE(suffixes.size(), 102u);
  EXPECT_EQ(suffixes[0], "");
  EXPECT_EQ(std::vector<std::string>(suffixes.begin() + 1, suffixes.begin() + 5),
            (std::vector<std::string>{"K", "M", "B", "T"}));
  EXPECT_EQ(suffixes[5], "aa");
  // A set drops duplicates, so equal sizes mean that no two groups share a suffix.
  EXPECT_EQ(std::set<std::string>(suffixes.begin(), suffixes.end()).size(), suffixes.size());
  EXPECT_EQ(Util::numberFormat(Big("999")), "999");
  EXPECT_EQ(Util::numberFormat(Big("1234567")), "1.234M");
  EXPECT_EQ(Util::numberFormat(PowerOfTen(303) * 25 / 10), "2.5" + suffixes[101]);
  GlobalData::ForgetTables();
}

TEST(Util, BigMultiplyScalesByTheFactorsDecimalText) {
  // The factor is scaled to a whole number, cut, multiplied and divided again. For 1.05 the cut
  // gives 104, so 1000 × 104 / 100 is 1040 and not 1050. Sheet prices depend on this result, so it
  // must not be rounded.
  const std::vector<std::tuple<BigInteger, float, BigInteger>> cases = {
      {Big("1000"), 1.5f, Big("1500")},
      {Big("1000"), 0.9f, Big("900")},
      {Big("1000"), 1.f, Big("1000")},
      {Big("999"), 1.5f, Big("1498")},
      {Big("1000"), 1.05f, Big("1040")},  // 1.05 × 100 is 104.99999 in a float
      {Big("1000"), 2.f, Big("2000")},
      {Big("-999"), 1.5f, Big("-1498")},  // truncated toward zero
      {Big("0"), 1.07f, Big("0")},
      {Big("1000"), 0.001f, Big("1")},
      {PowerOfTen(300), 1.07f, PowerOfTen(298) * 107},
  };
  for (const auto& [value, factor, expected] : cases) EXPECT_EQ(Util::BigMultiply(value, factor), expected) << factor;
  EXPECT_THROW(Util::BigMultiply(Big("1000"), std::numeric_limits<float>::infinity()), std::invalid_argument);
  // This factor is finite, but ten times it is already past the float range of about 3.4e38.
  EXPECT_THROW(Util::BigMultiply(Big("1000"), 3e38f), std::invalid_argument);
}

TEST(DecimalScale, TakesTheScaleFromTheText) {
  // The scale is ten to the number of digits after the point, or of all digits when there is no
  // point: "1.07" gives 100, "10" gives 100 and "2" gives 10. Trailing zeros count, so "1.000"
  // gives 1000.
  const std::vector<std::tuple<std::string, long, long>> cases = {
      {"1.07", 100, 107}, {"1.5", 10, 15}, {"1.05", 100, 104}, {"2", 10, 20}, {"10", 100, 1000}, {"1.000", 1000, 1000}};
  for (const auto& [text, scale, factor] : cases) {
    auto s = DecimalScale::FromText(text);
    EXPECT_EQ(s.scale, scale) << text;
    EXPECT_EQ(s.factor, factor) << text;
  }
  EXPECT_EQ(DecimalScale::FromText("1.5").Apply(Big("1000")), 1500);
  EXPECT_THROW(DecimalScale::FromText("'1.5"), std::invalid_argument);
}

TEST(Util, GetPriceStringFromValueGroupsThousands) {
  // INT_MIN has no positive counterpart in int, so simply negating the value would overflow; -999
  // checks that no comma follows the sign.
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1,000"},
      {1234567, "1,234,567"},
      {-1234, "-1,234"},
      {-999, "-999"},
      {INT_MAX, "2,147,483,647"},
      {INT_MIN, "-2,147,483,648"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(Util::GetPriceStringFromValue(value), text);
}

TEST(Util, SmallHelpers) {
  EXPECT_EQ(Util::StringFormat({"BGM_", "Main", "_", "01"}), "BGM_Main_01");
  EXPECT_EQ(Util::StringFormat({}), "");

  auto texture = std::make_shared<engine::Texture>(engine::Texture{"Main/icon.svg", {64, 32}});
  auto sprite = Util::ConvertTextureToSprite(texture);
  // The sprite shares the texture it was given; its rectangle covers the full 64 × 32 and its
  // pivot is the centre.
  EXPECT_EQ(sprite->texture, texture);
  EXPECT_EQ(sprite->rect, (engine::Rect{0, 0, 64, 32}));
  EXPECT_EQ(sprite->pivot.x, 0.5f);
  EXPECT_EQ(sprite->pivot.y, 0.5f);

  LogCapture log;
  Dbg::print("tower ready");
  EXPECT_EQ(log.lines, std::vector<std::string>{"tower ready"});
}

}  // namespace
