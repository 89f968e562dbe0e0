/*
 * Interprets the language sheet's rows: which column belongs to a language and which identifier a
 * row names. Identifier() throws on a bad cell, which stops the building of the text table.
 * Validate() turns the same failure into a message and goes on, so one pass collects the problems
 * of the whole sheet.
 */
#include "data/LanguageSheet.h"

#include <exception>
#include <set>

#include "engine/io/AssetError.h"

using LT = GlobalData::LanguageTable;

namespace {

constexpr LT::LANGUAGE languages[] = {LT::LANGUAGE::KOR, LT::LANGUAGE::ENG, LT::LANGUAGE::JPN};

void CheckTexts(const SheetRow& row, std::vector<std::string>& problems) {
  for (LT::LANGUAGE language : languages) {
    const char* column = LanguageSheet::Column(language);
    // A missing cell and an empty one get different messages, as the text table skips the first
    // but stores the second.
    if (!row.Has(column)) problems.push_back(row.Where(column) + ": no text");
    else if (row.ToText(column).empty()) problems.push_back(row.Where(column) + ": the text is empty");
  }
}

}  // namespace

const char* LanguageSheet::Column(LT::LANGUAGE language) {
  switch (language) {
    case LT::LANGUAGE::KOR:
      return "KOR";
    case LT::LANGUAGE::ENG:
      return "ENG";
    case LT::LANGUAGE::JPN:
      return "JPN";
    default:
      return "";
  }
}

LT::ID LanguageSheet::Identifier(const SheetRow& row) {
  std::string text = row.ToText(IdColumn);
  if (auto id = LT::Parse(text)) return *id;
  throw engine::AssetError(row.Where(IdColumn) + ": \"" + text + "\" is no text identifier");
}

void LanguageSheet::Validate(const std::vector<SheetRow>& rows, std::vector<std::string>& problems) {
  std::set<LT::ID> seen;
  for (const SheetRow& row : rows) {
    // Caught per row, so a bad identifier does not hide the defects of later rows.
    try {
      LT::ID id = Identifier(row);
      // Compares identifiers, not spellings: a row "0" after a row "LANG_FLOOR_NAME_001" is a
      // repeat.
      if (!seen.insert(id).second) problems.push_back(row.Where(IdColumn) + ": " + LT::Name(id) + " has a row already");
    } catch (const std::exception& e) {
      problems.push_back(e.what());
    }
    // Outside the try, so the texts are checked even when the identifier is bad.
    CheckTexts(row, problems);
  }
  // The reverse check: identifiers the code knows but no readable row supplied.
  for (const auto& [id, name] : LT::Members())
    if (seen.count(id) == 0) problems.push_back(std::string(file) + ": no row for " + name);
}
