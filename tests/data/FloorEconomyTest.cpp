/*
 * Checks what floors cost, yield and are called, using exact decimal texts because prices outgrow
 * 64 bits. The tests set a stored level or the current floor, then read the derived values back
 * through the user data. Most use small sheets with awkward numbers; the last switches to the
 * shipped sheets and walks through the stored levels. Floors are indexed from 0 here, while the
 * messages and comments count them from 1.
 */
#include <gtest/gtest.h>

#include "data/GlobalData.h"
#include "data/SheetTablesFixture.h"
#include "engine/io/PlayerPrefs.h"

using UD = GlobalData::UserData;

namespace {

class FloorEconomyTest : public SheetTablesFixture {};

struct PriceCase {
  int floor;  // floor_no
  int level;  // stored
  const char* price;
};

// Found by the test framework through the argument's type, so a failing case is shown by floor and
// level.
void PrintTo(const PriceCase& c, std::ostream* os) { *os << "floor " << c.floor + 1 << " at " << c.level; }

class NextCostTest : public FloorEconomyTest, public ::testing::WithParamInterface<PriceCase> {};

// The fraction is cut at each level, not once at the end. Floor 1 goes 1000, 1070, 1144 (from
// 1144.9), 1224 (from 1224.08); a single cut of 1000 * 1.07^3 would give 1225. Levels 0 and 1 both
// cost the base price.
TEST_P(NextCostTest, RisesByTheSheetsFixedPointFactorPerLevel) {
  auto& floor = UD::FloorData()[GetParam().floor];
  floor.floor_level(GetParam().level);
  EXPECT_EQ(ToDecimalText(floor.NextCost()), GetParam().price);
  EXPECT_EQ(floor.floor_cost_next(), floor.NextCost());
}

// Floor 1 rises by 1.07, floor 2 by 1.5, floor 3 by 1.05 (104/100 in single
// precision), floor 4 by the integer cell 2 (20/10) from a base beyond 64 bits.
INSTANTIATE_TEST_SUITE_P(Levels, NextCostTest,
                         ::testing::Values(PriceCase{0, 1, "1000"}, PriceCase{0, 2, "1070"}, PriceCase{0, 3, "1144"},
                                           PriceCase{0, 4, "1224"}, PriceCase{0, 5, "1309"}, PriceCase{0, 0, "1000"},
                                           PriceCase{1, 3, "2250"}, PriceCase{1, 5, "5062"}, PriceCase{2, 2, "1040"},
                                           PriceCase{3, 3, "400000000000000000000"}));

// The stored level starts at 1 and is one above the level shown.
TEST_F(FloorEconomyTest, ANeverBuiltFloorCostsItsBasePriceAndShowsLevelZero) {
  const auto& floor = UD::FloorData()[5];
  EXPECT_EQ(floor.floor_level() - 1, 0);
  EXPECT_EQ(floor.floor_cost_next(), 1000);  // "'1000": the apostrophe is dropped
  EXPECT_EQ(floor.floor_cost_default(), 1000);
}

// The scale turns the factor into a whole-number fraction: 100 for 1.05, 10 for 1.2. The whole
// number 2 also gets 10 and is used as 20/10.
TEST_F(FloorEconomyTest, MultiplierPairIsTheFactorAndItsScale) {
  EXPECT_EQ(UD::FloorData()[2].floor_cost_multipiler(), (std::pair<float, std::int64_t>{1.05f, 100}));
  EXPECT_EQ(UD::FloorData()[3].floor_cost_multipiler(), (std::pair<float, std::int64_t>{2.0f, 10}));
  EXPECT_EQ(UD::FloorData()[4].floor_cost_multipiler(), (std::pair<float, std::int64_t>{1.2f, 10}));
  // This is the highest level shown; the stored level goes one further, to 501.
  EXPECT_EQ(UD::FloorData()[0].floor_level_max(), 500);
}

struct GainCase {
  int floor;
  int level;
  const char* gain;
};

void PrintTo(const GainCase& c, std::ostream* os) { *os << "floor " << c.floor + 1 << " at " << c.level; }

class GainTest : public FloorEconomyTest, public ::testing::WithParamInterface<GainCase> {};

// The cut comes after the whole expression: floor 5 at level 2 has 1 * 3 / 2 = 1.5 and pays 1, and
// at level 501 it has 502 / 2 = 251.
TEST_P(GainTest, EvaluatesTheExpressionWithLAndBAndCutsTheFraction) {
  auto& floor = UD::FloorData()[GetParam().floor];
  floor.floor_level(GetParam().level);
  EXPECT_EQ(ToDecimalText(floor.floor_cost_gain()), GetParam().gain);
}

// B*L with B = 50; 3*L*43/10 is 12.9 at L = 1; B*(L+1)/2 halves exactly; L-1+B
// reads the level before the base.
INSTANTIATE_TEST_SUITE_P(Expressions, GainTest,
                         ::testing::Values(GainCase{1, 3, "150"}, GainCase{2, 1, "12"}, GainCase{2, 0, "0"},
                                           GainCase{4, 2, "1"}, GainCase{4, 501, "251"}, GainCase{5, 10, "16"},
                                           GainCase{3, 501, "50100000000000000000000"}));

// 3600 / 7 is 514.28, so floor 1 pays 514 times. Floor 3 adds 12 gold for each of its 360
// ten-second cycles.
TEST_F(FloorEconomyTest, HourlyIncomeCountsWholeCyclesOfTheBuiltFloorsOnly) {
  EXPECT_EQ(UD::Resources::GainGoldInOneHour(), 100 * 514);  // 3600 / 7 cycles of 100
  UD::CurrentFloor(2);                                       // floor 2 has a cycle of 0 seconds: no cycles, no income
  EXPECT_EQ(UD::Resources::GainGoldInOneHour(), 100 * 514);
  UD::CurrentFloor(3);
  EXPECT_EQ(UD::Resources::GainGoldInOneHour(), 100 * 514 + 12 * 360);
}

TEST_F(FloorEconomyTest, FloorTablesFollowTheSheetRows) {
  using FCD = GlobalData::FloorCommonData;
  EXPECT_EQ(FCD::datas().size(), 6u);
  EXPECT_EQ(FCD::floor_cost_gain_time()[0], 7);
  EXPECT_EQ(FCD::floor_cost_gain_exp()[2], "B*L*43/10");
  EXPECT_EQ(ToDecimalText(FCD::floor_block_cost_multipiler()[3]), "40000000000");
  EXPECT_EQ(FCD::floor_cost_default()[3], "100000000000000000000");
  // The floor objects must report the same values as the table columns.
  EXPECT_EQ(UD::FloorData()[3].floor_cost_gain_base(), FCD::floor_cost_gain_cost_base()[3]);
  EXPECT_EQ(UD::FloorData()[0].floor_cost_gaintimer(), 7);
}

// Index 2 is added to the head of the names, which gives the third name. The language is changed
// between two reads of the same floor, so the name may not be kept from the first.
TEST_F(FloorEconomyTest, FloorNameIsTheTextAtTheNameHeadPlusTheFloorNumber) {
  EXPECT_EQ(UD::FloorData()[2].floor_name(), "삼층");
  engine::PlayerPrefs::SetInt("Player_CurrentLanguage", 1);
  EXPECT_EQ(UD::FloorData()[2].floor_name(), "Third floor");
}

// Every price and yield of the shipped tower, at every stored level.
TEST_F(FloorEconomyTest, ShippedFloorsPriceAndPayAtEveryLevel) {
  UseSheets(true);
  for (auto& floor : UD::FloorData()) {
    BigInteger previous = 0;
    // Starting at 0 makes the first comparison reject a negative price as well.
    for (int level = 0; level <= 501; ++level) {
      floor.floor_level(level);
      BigInteger price = floor.NextCost();
      BigInteger gain = floor.floor_cost_gain();
      // Equal prices are allowed, because levels 0 and 1 can share the base price.
      ASSERT_GE(price, previous) << "floor " << floor.floor_no + 1 << " level " << level;
      ASSERT_GE(gain, 0) << "floor " << floor.floor_no + 1 << " level " << level;
      previous = price;
    }
  }
}

}  // namespace
