/*
 * Feeds sheets with deliberate defects to the validators and checks the exact list of problems
 * they report. A builder makes a good sheet, a case spoils one line of it, CSVReader parses the
 * text, and the validator appends its messages to a vector that is compared in order with the
 * expected fragments. Each suite also has a case called Good with no messages, which shows that
 * the unspoiled sheet adds no problems of its own. The last tests run the whole start-up check on
 * the shipped sheets and on a folder without them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CSVReader.h"
#include "data/FloorSheet.h"
#include "data/GlobalData.h"
#include "data/LanguageSheet.h"
#include "data/SheetTablesFixture.h"
#include "data/SkillSheets.h"

namespace {

// The messages are fragments looked for inside the reported problems, in the same order; an empty
// list means that the sheet must pass.
struct DefectCase {
  const char* name;
  std::string sheet;
  std::vector<std::string> messages;  // each names the sheet, line and column
};

// GoogleTest finds this by argument-dependent lookup and prints the short name instead of the
// whole sheet when a case fails.
void PrintTo(const DefectCase& c, std::ostream* os) { *os << c.name; }

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

const std::string floorHeader =
    "FLOOR,BaseCost,LvUpMultipiler,Timer(seconds),GainGold_Base,GainGold_Exp,BlockMultipiler";

// Six good floors with row 3 (line 4) replaced.
std::string Floors(const std::string& third) {
  std::vector<std::string> lines{floorHeader};
  for (int i = 1; i <= 6; ++i) lines.push_back(i == 3 ? third : std::to_string(i) + ",1000,1.07,5,10,B*L,2");
  return Joined(lines);
}

const std::string line4 = "Sheet/Sheet_Floor line 4, column ";

// The file argument is only the name that goes into the messages; the text itself comes from the
// case and nothing is read from disk.
std::vector<std::string> Problems(const DefectCase& c,
                                  void (*validate)(const std::vector<SheetRow>&, std::vector<std::string>&),
                                  const char* file) {
  std::vector<std::string> problems;
  validate(CSVReader::Parse(c.sheet, file), problems);
  return problems;
}

void ExpectExactly(const std::vector<std::string>& problems, const DefectCase& c) {
  // The count has to match first: a failed ASSERT leaves this function, so the loop below can't
  // index past the end of the expected messages. It also makes an extra, follow-up message a
  // failure.
  ASSERT_EQ(problems.size(), c.messages.size()) << Joined(problems);
  for (std::size_t i = 0; i < problems.size(); ++i)
    EXPECT_NE(problems[i].find(c.messages[i]), std::string::npos) << problems[i] << "\nwanted: " << c.messages[i];
}

class FloorSheetDefectTest : public ::testing::TestWithParam<DefectCase> {};

TEST_P(FloorSheetDefectTest, IsOneMessageNamingTheCell) {
  ExpectExactly(Problems(GetParam(), FloorSheet::Validate, FloorSheet::file), GetParam());
}

// In the formulas B is GainGold_Base and L the stored level. With B = 10, B-L is still 0 at level
// 10, which passes, and -1 at level 11, which is reported. In B/(7-L)+B the added B keeps the
// later levels from going negative (10/(7-8)+10 is 0), so the division at level 7 is the only
// defect. A price of 5 with factor -1.5 is good at level 1 and negative at level 2, so the message
// names the price column, not the factor. The good row shows that a leading apostrophe is accepted
// in prices and yields.
INSTANTIATE_TEST_SUITE_P(
    Defects, FloorSheetDefectTest,
    ::testing::Values(
        DefectCase{"Good", Floors("3,'1000,1.07,5,'10,B*L/3+L,2"), {}},
        DefectCase{"MissingColumn", Floors("3,1000,1.07,5,10,B*L"), {line4 + "\"BlockMultipiler\": no such cell"}},
        DefectCase{"PriceNotWhole", Floors("3,12.5,1.07,5,10,B*L,2"), {line4 + "\"BaseCost\": \"12.5\""}},
        DefectCase{
            "NegativePrice", Floors("3,-5,1.07,5,10,B*L,2"), {line4 + "\"BaseCost\": the price at stored level 1"}},
        DefectCase{"NegativeFactorFlipsThePrice",
                   Floors("3,5,-1.5,5,10,B*L,2"),
                   {line4 + "\"BaseCost\": the price at stored level 2"}},
        DefectCase{"FactorNotANumber", Floors("3,5,fast,5,10,B*L,2"), {line4 + "\"LvUpMultipiler\""}},
        DefectCase{"FactorBeyond64Bits",
                   Floors("3,5,123456789012,5,10,B*L,2"),
                   {line4 + "\"LvUpMultipiler\": factor 1234567965938888474624 over 10000000000 does not fit"}},
        DefectCase{"CycleOfZero", Floors("3,5,1.07,0,10,B*L,2"), {line4 + "\"Timer(seconds)\": a cycle is at least 1"}},
        DefectCase{"DigitGluedToAVariable", Floors("3,5,1.07,5,10,2L,2"), {line4 + "\"GainGold_Exp\": \"2L\""}},
        DefectCase{"AnotherLetter", Floors("3,5,1.07,5,10,B*X,2"), {line4 + "\"GainGold_Exp\": \"B*X\""}},
        DefectCase{"YieldBelowZero",
                   Floors("3,5,1.07,5,10,B-L,2"),
                   {line4 + "\"GainGold_Exp\": the yield at stored level 11"}},
        DefectCase{"DivisionByZero",
                   Floors("3,5,1.07,5,10,B/(7-L)+B,2"),
                   {line4 + "\"GainGold_Exp\": \"B/(7-L)+B\": division by zero at stored level 7"}},
        DefectCase{"NegativeBlockMultiplier", Floors("3,5,1.07,5,10,B*L,-2"), {line4 + "\"BlockMultipiler\": below 0"}},
        DefectCase{"EveryDefectOfARow",
                   Floors("3,x,1.07,0,y,B*L,z"),
                   {line4 + "\"BaseCost\"", line4 + "\"Timer(seconds)\"", line4 + "\"GainGold_Base\"",
                    line4 + "\"BlockMultipiler\""}},
        DefectCase{"FiveFloors",
                   Joined({floorHeader, "1,0,1,1,68,B,1", "2,0,1,1,68,B,1", "3,0,1,1,68,B,1", "4,0,1,1,68,B,1",
                           "5,0,1,1,68,B,1"}),
                   {"Sheet/Sheet_Floor: 6 floor rows needed, found 5"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Twenty good skill rows with `edit` applied to the list of lines.
std::string Skills(const std::function<void(std::vector<std::string>&)>& edit) {
  // The header takes index 0, so lines[i] is line i + 1 of the sheet; the edits below and their
  // expected messages rely on that shift.
  std::vector<std::string> lines{"ID,ID_LANG,Value1,Value2"};
  for (int n = 0; n < 20; ++n) {
    std::string name = GlobalData::DataTable::ShopSkillInfo::Name(static_cast<SkillSheets::SkillID>(n));
    // Skills come in groups of four. Groups 0 and 2 (SKILL_02 and SKILL_04) get the whole number
    // 5, the others 1.5, because a fraction in the first group is itself a defect, as the case
    // SecondsThatAreNotWhole shows.
    lines.push_back(name + ",LANG_FLOOR_SKILL_001," + (n / 4 == 0 || n / 4 == 2 ? "5" : "1.5") + ",0");
  }
  edit(lines);
  return Joined(lines);
}

class SkillSheetDefectTest : public ::testing::TestWithParam<DefectCase> {};

TEST_P(SkillSheetDefectTest, IsOneMessageNamingTheCell) {
  ExpectExactly(Problems(GetParam(), SkillSheets::ValidateSkills, SkillSheets::skillFile), GetParam());
}

// One mistake must not set off others: a repeated identifier is reported as a duplicate and not
// also as out of order, and an unknown one does not add a complaint about the number of rows.
// Swapping two rows does give two messages, one for each row out of place. LANG_END passes as a
// text identifier here, while LANG_NONE does not.
INSTANTIATE_TEST_SUITE_P(Defects, SkillSheetDefectTest,
                         ::testing::Values(DefectCase{"Good", Skills([](auto&) {}), {}},
                                           DefectCase{"Duplicate",
                                                      Skills([](auto& l) { l[2] = "SKILL_02_001,LANG_END,5,0"; }),
                                                      {"line 3, column \"ID\": SKILL_02_001 has a row already"}},
                                           DefectCase{"OutOfOrder",
                                                      Skills([](auto& l) { std::swap(l[1], l[2]); }),
                                                      {"line 2, column \"ID\": row 1 must be SKILL_02_001",
                                                       "line 3, column \"ID\": row 2 must be SKILL_02_002"}},
                                           DefectCase{"Missing",
                                                      Skills([](auto& l) { l.pop_back(); }),
                                                      {"Sheet/Sheet_Skill: 20 skill rows needed, found 19"}},
                                           DefectCase{"UnknownSkill",
                                                      Skills([](auto& l) { l[20] = "SKILL_07_004,LANG_END,1.5,0"; }),
                                                      {"line 21, column \"ID\": \"SKILL_07_004\" is no skill"}},
                                           DefectCase{"SecondsThatAreNotWhole",
                                                      Skills([](auto& l) { l[1] = "SKILL_02_001,LANG_END,1.5,0"; }),
                                                      {"line 2, column \"Value1\": \"1.5\" is not a whole number"}},
                                           DefectCase{"UnknownText",
                                                      Skills([](auto& l) { l[5] = "SKILL_03_001,LANG_NONE,1.5,0"; }),
                                                      {"line 6, column \"ID_LANG\""}},
                                           DefectCase{"NoSecondValue",
                                                      Skills([](auto& l) { l[9] = "SKILL_04_001,LANG_END,2"; }),
                                                      {"line 10, column \"Value2\": no such cell"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Needs the fixture because the validator looks up the icons as images, so the resource root must
// point at the test assets. The parameter comes through WithParamInterface since TestWithParam
// would bring in ::testing::Test a second time.
class ShopSheetDefectTest : public SheetTablesFixture, public ::testing::WithParamInterface<DefectCase> {};

std::string Shop(const std::function<void(std::vector<std::string>&)>& edit) {
  std::vector<std::string> lines{"ID,ICON,FLOOR_NO,FLOOR_LV,COST"};
  // Shop rows are identified by number, not by name, and the apostrophe before the cost is
  // accepted.
  for (int n = 0; n < 20; ++n) lines.push_back(std::to_string(n) + ",skill_01,2,10,'1000");
  edit(lines);
  return Joined(lines);
}

TEST_P(ShopSheetDefectTest, IsOneMessageNamingTheCell) {
  ExpectExactly(Problems(GetParam(), SkillSheets::ValidateShop, SkillSheets::shopFile), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Defects, ShopSheetDefectTest,
    ::testing::Values(
        DefectCase{"Good", Shop([](auto&) {}), {}},
        DefectCase{"MissingIcon",
                   Shop([](auto& l) { l[4] = "3,skill_99,2,10,1"; }),
                   {"line 5, column \"ICON\": no image Main/002_SkillIcons/skill_99"}},
        DefectCase{"NoSuchFloor", Shop([](auto& l) { l[4] = "3,skill_01,7,10,1"; }), {"line 5, column \"FLOOR_NO\""}},
        DefectCase{
            "LevelBeyondTheCap", Shop([](auto& l) { l[4] = "3,skill_01,2,501,1"; }), {"line 5, column \"FLOOR_LV\""}},
        DefectCase{
            "NegativeCost", Shop([](auto& l) { l[4] = "3,skill_01,2,10,-1"; }), {"line 5, column \"COST\": below 0"}},
        DefectCase{"IdentifierAsAName",
                   Shop([](auto& l) { l[4] = "SKILL_02_004,skill_01,2,10,1"; }),
                   {"line 5, column \"ID\""}}),
    [](const auto& info) { return std::string(info.param.name); });

std::string Texts(const std::function<void(std::vector<std::string>&)>& edit) {
  std::vector<std::string> lines{"ID,KOR,ENG,JPN"};
  // One row for each known identifier, so the sheet grows by itself when an identifier is added.
  for (const auto& [id, name] : GlobalData::LanguageTable::Members()) lines.push_back(name + ",가,a,あ");
  edit(lines);
  return Joined(lines);
}

class LanguageSheetDefectTest : public ::testing::TestWithParam<DefectCase> {};

TEST_P(LanguageSheetDefectTest, IsOneMessageNamingTheCell) {
  ExpectExactly(Problems(GetParam(), LanguageSheet::Validate, LanguageSheet::file), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Defects, LanguageSheetDefectTest,
                         ::testing::Values(DefectCase{"Good", Texts([](auto&) {}), {}},
                                           DefectCase{"IdentifierWithoutARow",
                                                      Texts([](auto& l) { l.pop_back(); }),
                                                      {"Sheet/Sheet_Language: no row for LANG_CHARA_CHOOSE"}},
                                           DefectCase{"MissingLanguage",
                                                      Texts([](auto& l) { l[1] = "LANG_FLOOR_NAME_001,가,a"; }),
                                                      {"line 2, column \"JPN\": no text"}},
                                           DefectCase{"EmptyText",
                                                      Texts([](auto& l) { l[1] = "LANG_FLOOR_NAME_001,,a,あ"; }),
                                                      {"line 2, column \"KOR\": the text is empty"}},
                                           DefectCase{
                                               "Repeated",
                                               Texts([](auto& l) { l.push_back("0,가,a,あ"); }),
                                               {"line 84, column \"ID\": LANG_FLOOR_NAME_001 has a row already"}},
                                           DefectCase{"Unknown",
                                                      Texts([](auto& l) { l.push_back("LANG_NEW,가,a,あ"); }),
                                                      {"line 84, column \"ID\": \"LANG_NEW\" is no text identifier"}}),
                         [](const auto& info) { return std::string(info.param.name); });

class ShippedSheetsTest : public SheetTablesFixture {};

TEST_F(ShippedSheetsTest, PassTheStartUpCheck) {
  // SetUp has already chosen the small test sheets; this switches to the game's own and drops what
  // was cached or built from the others.
  UseSheets(true);
  // Joining the problems makes a failure print all of them at once.
  EXPECT_EQ(Joined(GlobalData::ValidateSheets()), "");
}

TEST_F(ShippedSheetsTest, AMissingSheetIsNamed) {
  // Moves only the root, to a folder in which the floor sheet can't be found; the check must list
  // the problems instead of stopping at the first.
  engine::Resources::SetRoot(TOWERPOP_TEST_FIXTURES "/assets/Render");
  auto problems = GlobalData::ValidateSheets();
  ASSERT_EQ(problems.size(), 5u);
  EXPECT_EQ(problems[0], "Sheet/Sheet_Floor: sheet not found");
}

}  // namespace
