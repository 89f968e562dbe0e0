/*
 * Checks that date texts are read strictly and written back unchanged, and that time arithmetic
 * crosses day and year borders. The parsing cases come from a table; the other tests build times
 * from calendar fields.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"

namespace {

struct ParseCase {
  const char* what;
  const char* text;
  bool valid;
};

// GoogleTest finds this by argument type and shows the quoted text in place of raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class DateTimeParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DateTimeParseTest, AcceptsOnlyTheStoredShape) {
  auto parsed = engine::DateTime::Parse(GetParam().text);
  EXPECT_EQ(parsed.has_value(), GetParam().valid);
  // An accepted text must survive the round trip, so nothing is silently normalised.
  if (parsed) {
    EXPECT_EQ(parsed->ToString(), GetParam().text);
  }
}

// The last argument names each test after its case, so those names must be unique and free of
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Texts, DateTimeParseTest,
                         ::testing::Values(ParseCase{"AnOrdinaryTime", "2026-12-23 07:28:27", true},
                                           ParseCase{"LeapDay", "2024-02-29 23:59:59", true},
                                           ParseCase{"LeapDayOfACommonYear", "2023-02-29 00:00:00", false},
                                           ParseCase{"ThirteenthMonth", "2026-13-01 00:00:00", false},
                                           ParseCase{"HourTwentyFour", "2026-12-23 24:00:00", false},
                                           ParseCase{"LetterBetweenDateAndTime", "2026-12-23T07:28:27", false},
                                           ParseCase{"NoSeconds", "2026-12-23 07:28", false},
                                           ParseCase{"Empty", "", false},
                                           ParseCase{"LettersForDigits", "abcd-ef-gh ij:kl:mn", false},
                                           ParseCase{"LeadingSpaceAndOneSecondsDigit", " 2026-12-23 07:28:2", false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(DateTimeTest, ElapsedTimeIsThePlainDifferenceAcrossDaysAndYears) {
  auto a = engine::DateTime::FromCivil(2026, 12, 31, 23, 50, 0);
  // 23:50 plus 1200.25 seconds is 00:10:00.25 in the next year; ToString leaves out the quarter
  // second, SecondsSince keeps it.
  auto b = a.AddSeconds(20 * 60 + 0.25);
  EXPECT_EQ(b.ToString(), "2027-01-01 00:10:00");
  EXPECT_DOUBLE_EQ(b.SecondsSince(a), 1200.25);
  EXPECT_EQ(b.year(), 2027);
  EXPECT_EQ(b.hour(), 0);
  EXPECT_LT(a, b);
}

TEST(DateTimeTest, WholeSecondsDropsTheFractionAlsoBefore1970) {
  auto a = engine::DateTime::FromCivil(2026, 12, 31, 23, 59, 59.75);
  EXPECT_EQ(a.WholeSeconds(), engine::DateTime::FromCivil(2026, 12, 31, 23, 59, 59));
  // This is half a second before 1970, or -0.5 counted from there. Cutting towards zero would land
  // on 1970-01-01 00:00:00, so the fraction has to be dropped downwards.
  auto early = engine::DateTime::FromCivil(1969, 12, 31, 23, 59, 59.5);
  EXPECT_EQ(early.WholeSeconds().ToString(), "1969-12-31 23:59:59");
  EXPECT_DOUBLE_EQ(early.SecondsSince(early.WholeSeconds()), 0.5);
}

}  // namespace
