/*
 * Checks how a text is found from an identifier and the stored language number, and what is shown
 * when either has no entry. A missing language falls back to Korean and a missing text to an empty
 * one, with one log line for repeated misses. Identifiers are also tested on their own: reading,
 * naming and offsets from a group's head.
 */
#include <gtest/gtest.h>

#include "data/GlobalData.h"
#include "data/SheetTablesFixture.h"
#include "engine/io/PlayerPrefs.h"

using LT = GlobalData::LanguageTable;

namespace {

class LanguageTableTest : public SheetTablesFixture {};

struct LookupCase {
  const char* name;
  // The number as it is stored, so values outside the known languages can be tried too.
  int storedLanguage;  // -1: none stored
  LT::ID id;
  const char* text;
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class LanguageLookupTest : public LanguageTableTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(LanguageLookupTest, FollowsTheStoredLanguage) {
  // A negative number writes nothing, which leaves the setting absent rather than storing -1.
  if (GetParam().storedLanguage >= 0) engine::PlayerPrefs::SetInt("Player_CurrentLanguage", GetParam().storedLanguage);
  EXPECT_EQ(LT::Text(GetParam().id), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Lookups, LanguageLookupTest,
    ::testing::Values(LookupCase{"NothingStoredIsKorean", -1, LT::ID::LANG_BTN_YES, "예"},
                      LookupCase{"OneIsEnglish", 1, LT::ID::LANG_BTN_YES, "Yes"},
                      LookupCase{"TwoIsJapanese", 2, LT::ID::LANG_BTN_YES, "はい"},
                      LookupCase{"ChineseHasNoTextsAndReadsKorean", 3, LT::ID::LANG_BTN_YES, "예"},
                      LookupCase{"AnyOtherNumberReadsKorean", 9, LT::ID::LANG_BTN_YES, "예"},
                      LookupCase{"ANumericIdentifierFillsItsMember", 1, LT::ID::LANG_TUTORIAL_001, "First page"},
                      LookupCase{"LineBreaksAndCommas", 1, LT::ID::LANG_BTN_CLOSE, "Close\nwindow"},
                      LookupCase{"SkillDescriptionAtTheHeadPlusNine", 1, LT::Offset(LT::Skill_Info_Head, 9), "Blocks"},
                      LookupCase{"AnIdentifierWithoutARowIsEmpty", 0, LT::ID::LANG_END, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Both misses are provoked twice, so a count of 1 shows that the repeat stayed silent.
TEST_F(LanguageTableTest, EachFallbackIsLoggedOnce) {
  engine::PlayerPrefs::SetInt("Player_CurrentLanguage", 3);
  LT::Text(LT::ID::LANG_BTN_YES);
  LT::Text(LT::ID::LANG_BTN_YES);
  LT::Text(LT::ID::LANG_END);
  LT::Text(LT::ID::LANG_END);
  EXPECT_EQ(log->Count({"language 3"}), 1);
  EXPECT_EQ(log->Count({"LANG_END"}), 1);
}

TEST_F(LanguageTableTest, TableHoldsExactlyTheThreeLanguages) {
  const auto& table = LT::dic_Language();
  EXPECT_EQ(table.size(), 3u);
  // Chinese is a member of the enum but has no table, which is why language 3 reads Korean above.
  EXPECT_EQ(table.count(LT::LANGUAGE::CHN), 0u);
  EXPECT_EQ(table.at(LT::LANGUAGE::KOR).at(LT::ID::LANG_FLOOR_SKILL_001), "시간, 더");
}

TEST_F(LanguageTableTest, IdentifiersReadByNameOrNumber) {
  EXPECT_EQ(LT::Parse("LANG_HELP_016"), LT::ID::LANG_HELP_016);
  // A number is accepted when a member has that value; 45 lies within the range but belongs to
  // none.
  EXPECT_EQ(LT::Parse("68"), LT::ID::LANG_END);
  EXPECT_EQ(LT::Parse("45"), std::nullopt);  // a gap between the members
  EXPECT_EQ(LT::Parse("LANG_HELP_017"), std::nullopt);
  EXPECT_EQ(LT::Name(LT::ID::LANG_BTN_OK), "LANG_BTN_OK");
  EXPECT_EQ(LT::Members().size(), 82u);
  // Offsets count from 0, so the head plus 2 is the third name.
  EXPECT_EQ(LT::Offset(LT::Floor_Name_Head, 2), LT::ID::LANG_FLOOR_NAME_003);
}

}  // namespace
