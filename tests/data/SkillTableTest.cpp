/*
 * Checks the skill table and the shop rows built from the small test sheets. Ownership of a skill
 * is kept in PlayerPrefs, which the fixture opens in memory, and the bonus functions of the skill
 * table work out their result from those flags. A bonus counts the owned tiers of a group from the
 * first one up to the first gap. Shop rows are built once in the current language and stay that
 * way until a new run starts, so a test has to set the language before it first asks for them.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/GlobalData.h"
#include "data/SheetTablesFixture.h"
#include "engine/io/PlayerPrefs.h"

using ST = GlobalData::SkillTable;
using SkillID = GlobalData::DataTable::ShopSkillInfo::ID;

namespace {

class SkillTableTest : public SheetTablesFixture {
 protected:
  // Marks skills as owned through the table itself; isAcheive writes the flag when given an
  // argument and reads it when given none. The flags are gone after each test, because the fixture
  // opens a new record every time.
  void Own(const std::set<SkillID>& skills) {
    for (SkillID id : skills) ST::Skills().at(id).isAcheive(true);
  }
};

// The owned skills and the five bonuses they should give. The neutral values are 0 for the added
// ones (timer, block) and 1 for the multipliers (coin, discount, income).
struct BonusCase {
  const char* name;
  std::set<SkillID> owned;
  int timer;
  float coin;
  int block;
  float discount;
  float income;
};

void PrintTo(const BonusCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from ::testing::Test, so only the parameter interface is added.
class SkillBonusTest : public SkillTableTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(SkillBonusTest, CombineTheOwnedPrefixOfEachGroup) {
  // Timer tiers add up, so the first two give 10 + 20 = 30 and all four give 100. In the other
  // groups the highest tier reached replaces the lower ones. Owning tiers 1, 2 and 4 of SKILL_06
  // stops at the missing third, which leaves the 1.5 of tier 2.
  Own(GetParam().owned);
  EXPECT_EQ(ST::Game_BonusTimer(), GetParam().timer);
  EXPECT_FLOAT_EQ(ST::Game_BonusCoinMultipiler(), GetParam().coin);
  EXPECT_EQ(ST::Game_BonusBlock(), GetParam().block);
  EXPECT_FLOAT_EQ(ST::UpgradeDiscount(), GetParam().discount);
  EXPECT_FLOAT_EQ(ST::BonusCoinMultipiler(), GetParam().income);
}

// The sheet's tiers: timer 10, 20, 30, 40; coins 1.5, 2, 3, 5; blocks 1 to 4;
// discount 0.9, 0.8, 0.7, 0.5; income 1.2, 1.5, 2, 3.
INSTANTIATE_TEST_SUITE_P(
    Owned, SkillBonusTest,
    ::testing::Values(BonusCase{"Nothing", {}, 0, 1, 0, 1, 1},
                      BonusCase{"TwoTimerTiersAddUp", {SkillID::SKILL_02_001, SkillID::SKILL_02_002}, 30, 1, 0, 1, 1},
                      BonusCase{"ASkippedFirstTierCountsNothing", {SkillID::SKILL_02_002}, 0, 1, 0, 1, 1},
                      BonusCase{"HigherTiersReplaceLowerOnes",
                                {SkillID::SKILL_03_001, SkillID::SKILL_03_002, SkillID::SKILL_03_003,
                                 SkillID::SKILL_04_001, SkillID::SKILL_04_002, SkillID::SKILL_05_001},
                                0,
                                3,
                                2,
                                0.9f,
                                1},
                      BonusCase{"ATierAfterAGapCountsNothing",
                                {SkillID::SKILL_06_001, SkillID::SKILL_06_002, SkillID::SKILL_06_004},
                                0,
                                1,
                                0,
                                1,
                                1.5f},
                      BonusCase{
                          "AllOwned",
                          {SkillID::SKILL_02_001, SkillID::SKILL_02_002, SkillID::SKILL_02_003, SkillID::SKILL_02_004,
                           SkillID::SKILL_03_001, SkillID::SKILL_03_002, SkillID::SKILL_03_003, SkillID::SKILL_03_004,
                           SkillID::SKILL_04_001, SkillID::SKILL_04_002, SkillID::SKILL_04_003, SkillID::SKILL_04_004,
                           SkillID::SKILL_05_001, SkillID::SKILL_05_002, SkillID::SKILL_05_003, SkillID::SKILL_05_004,
                           SkillID::SKILL_06_001, SkillID::SKILL_06_002, SkillID::SKILL_06_003, SkillID::SKILL_06_004},
                          100,
                          5,
                          4,
                          0.5f,
                          3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkillTableTest, OwnershipIsAFlagUnderTheMemberName) {
  const auto& skill = ST::Skills().at(SkillID::SKILL_05_003);
  EXPECT_FALSE(skill.isAcheive());
  // Works on a const row because the flag is stored in PlayerPrefs under the skill's name and not
  // in the row.
  skill.SetAcheive(true);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SKILL_05_003", -1), 1);
  engine::PlayerPrefs::SetInt("SKILL_05_003", 2);  // only 1 reads as owned
  EXPECT_FALSE(skill.isAcheive());
}

TEST_F(SkillTableTest, SkillRowsKeepTheirTextsAndIdentifiers) {
  const auto& skill = ST::Skills().at(SkillID::SKILL_03_004);  // written as its number, 7
  EXPECT_EQ(skill.id_lang, GlobalData::LanguageTable::ID::LANG_FLOOR_SKILL_008);
  EXPECT_EQ(skill.value_1, "5");
  EXPECT_EQ(skill.value_2, "0");
  EXPECT_EQ(ST::Skills().size(), 20u);
}

TEST_F(SkillTableTest, ShopRowsCarryIconCostUnlockAndDescription) {
  // Must come before the rows are first asked for, since they take their descriptions from the
  // language in force when they are built.
  engine::PlayerPrefs::SetInt("Player_CurrentLanguage", 1);
  const auto& rows = GlobalData::DataTable::Shop_Skill_Info();
  ASSERT_EQ(rows.size(), 20u);
  // The rows come in the order of their identifiers, so an index can be used as a skill number.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(static_cast<int>(rows[i].id), i);
  EXPECT_EQ(rows[0].floor_no, 2);
  EXPECT_EQ(rows[0].floor_lv, 10);
  // Thirty digits are more than a 64-bit integer can hold, so this shows that the cost is read as
  // a big integer.
  EXPECT_EQ(ToDecimalText(rows[0].cost), "123456789012345678901234567890");
  EXPECT_EQ(rows[0].description, "More, time");
  EXPECT_TRUE(rows[0].sprite);
  EXPECT_EQ(rows[19].cost, 2000);
}

// Within a run the rows keep the language they were built in; a new run (a scripted
// restart in the same process) builds them in the language it starts with.
TEST_F(SkillTableTest, ShopRowsAreBuiltAgainForANewRun) {
  EXPECT_EQ(GlobalData::DataTable::Shop_Skill_Info()[0].description, "시간, 더");
  engine::PlayerPrefs::SetInt("Player_CurrentLanguage", 1);
  // The language has changed, but the rows already built are returned again.
  EXPECT_EQ(GlobalData::DataTable::Shop_Skill_Info()[0].description, "시간, 더");
  GlobalData::StartRun();
  EXPECT_EQ(GlobalData::DataTable::Shop_Skill_Info()[0].description, "More, time");
}

TEST_F(SkillTableTest, IdentifiersReadByNameOrNumber) {
  using Info = GlobalData::DataTable::ShopSkillInfo;
  EXPECT_EQ(Info::Name(SkillID::SKILL_04_002), "SKILL_04_002");
  EXPECT_EQ(Info::Parse("SKILL_06_004"), SkillID::SKILL_06_004);
  // The number is the group times four plus the tier, both counted from 0: 9 is 2 × 4 + 1, the
  // second tier of the third group, SKILL_04. The last valid number is 19.
  EXPECT_EQ(Info::Parse("9"), SkillID::SKILL_04_002);
  EXPECT_EQ(Info::Parse("20"), std::nullopt);
  EXPECT_EQ(Info::Parse("SKILL_07_001"), std::nullopt);
}

}  // namespace
