/*
 * Reads the number suffixes on first use and keeps them in sheet order, so a suffix is found by
 * its row position.
 */
#include "data/CSVReader.h"
#include "data/GlobalData.h"

std::optional<std::vector<std::string>> GlobalData::DataTable::numberSuffix_;

const std::vector<std::string>& GlobalData::DataTable::NumberSuffix() {
  if (!numberSuffix_) {
    std::vector<std::string> suffixes;
    for (const SheetRow& row : CSVReader::Read("Sheet/Sheet_NumberSuffix")) suffixes.push_back(row.ToText("SUFFIX"));
    numberSuffix_ = std::move(suffixes);
  }
  return *numberSuffix_;
}
