#pragma once
#include <string>
#include <vector>

#include "data/GlobalData.h"
#include "data/SheetRow.h"

// The language sheet's columns and what each row must hold, shared by the text
// table and the start-up check.
class LanguageSheet {
 public:
  static constexpr const char* file = "Sheet/Sheet_Language";
  static constexpr const char* IdColumn = "ID";

  static const char* Column(GlobalData::LanguageTable::LANGUAGE language);
  // Throws engine::AssetError naming the cell when it names no identifier.
  static GlobalData::LanguageTable::ID Identifier(const SheetRow& row);

  // One message per defect: an unknown or repeated identifier, a missing or empty
  // text, an identifier of the table without a row.
  static void Validate(const std::vector<SheetRow>& rows, std::vector<std::string>& problems);
};
