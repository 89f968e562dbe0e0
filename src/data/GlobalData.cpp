/*
 * Runs the start-up check over the game's sheets and drops the tables cached from them. Each sheet
 * is read afresh and passed to its own validator, and all of them append to one list, which the
 * registered asset check adds to the engine's.
 */
#include "data/GlobalData.h"

#include <exception>

#include "data/CSVReader.h"
#include "data/FloorSheet.h"
#include "data/LanguageSheet.h"
#include "data/SkillSheets.h"
#include "engine/io/AssetChecks.h"

// Resetting destroys the tables, so a reference into one must not be kept across this call.
void GlobalData::ForgetTables() {
  DataTable::numberSuffix_.reset();
  DataTable::shopSkillInfo_.reset();
  LanguageTable::dicLanguage_.reset();
  FloorCommonData::tables_.reset();
  SkillTable::datas_.reset();
  SkillTable::skills_.reset();
}

namespace {

constexpr const char* NumberSuffixFile = "Sheet/Sheet_NumberSuffix";

using Validator = void (*)(const std::vector<SheetRow>&, std::vector<std::string>&);

// A sheet that cannot be read costs one message and the next sheets are still checked; messages
// its validator added before throwing stay in the list.
void ValidateSheet(const char* file, Validator validate, std::vector<std::string>& problems) {
  try {
    validate(CSVReader::Read(file), problems);
  } catch (const std::exception& e) {
    problems.push_back(e.what());  // the sheet is missing or unreadable
  }
}

void ValidateSuffixes(const std::vector<SheetRow>& rows, std::vector<std::string>& problems) {
  for (const SheetRow& row : rows)
    if (!row.Has("SUFFIX")) problems.push_back(row.Where("SUFFIX") + ": no such cell");
}

}  // namespace

const std::vector<const char*>& GlobalData::SheetFiles() {
  static const std::vector<const char*> files = {FloorSheet::file, SkillSheets::skillFile, SkillSheets::shopFile,
                                                 LanguageSheet::file, NumberSuffixFile};
  return files;
}

// A sheet added here belongs in SheetFiles too, at the same place, since that list promises this
// order.
std::vector<std::string> GlobalData::ValidateSheets() {
  std::vector<std::string> problems;
  ValidateSheet(FloorSheet::file, FloorSheet::Validate, problems);
  ValidateSheet(SkillSheets::skillFile, SkillSheets::ValidateSkills, problems);
  ValidateSheet(SkillSheets::shopFile, SkillSheets::ValidateShop, problems);
  ValidateSheet(LanguageSheet::file, LanguageSheet::Validate, problems);
  ValidateSheet(NumberSuffixFile, ValidateSuffixes, problems);
  return problems;
}

ENGINE_REGISTER_ASSET_CHECK(Sheets, [](std::vector<std::string>& problems) {
  for (std::string& p : GlobalData::ValidateSheets()) problems.push_back(std::move(p));
});
