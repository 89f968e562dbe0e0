/*
 * Looks cells up by column name and converts them, turning a failed conversion into an
 * engine::AssetError that begins with the file, line and column. The numeric readers fetch the
 * cell before they convert it, so a missing cell and an unreadable one give different messages.
 */
#include "data/SheetRow.h"

#include <stdexcept>

#include "engine/io/AssetError.h"

namespace {

template <class T, class F>
T Converted(const std::string& where, F convert) {
  // Only std::invalid_argument is translated here; anything else that convert throws passes
  // through unchanged.
  try {
    return convert();
  } catch (const std::invalid_argument& e) {
    throw engine::AssetError(where + ": " + e.what());
  }
}

}  // namespace

std::string SheetRow::Where(const std::string& column) const {
  return file_ + " line " + std::to_string(line_) + ", column \"" + column + "\"";
}

const SheetCell& SheetRow::Cell(const std::string& column) const {
  auto it = cells_.find(column);
  if (it == cells_.end()) throw engine::AssetError(Where(column) + ": no such cell");
  return it->second;
}

std::int32_t SheetRow::ToInt(const std::string& column) const {
  const SheetCell& cell = Cell(column);
  return Converted<std::int32_t>(Where(column), [&] { return cell.ToInt(); });
}

float SheetRow::ToFloat(const std::string& column) const {
  const SheetCell& cell = Cell(column);
  return Converted<float>(Where(column), [&] { return cell.ToFloat(); });
}

std::string SheetRow::ToText(const std::string& column) const { return Cell(column).ToText(); }

std::string SheetRow::ToWholeNumberText(const std::string& column) const {
  std::string text = ToText(column);
  // With no apostrophe the whole text is kept. Otherwise everything up to and including the first
  // one is dropped, so '1200 gives 1200.
  auto apostrophe = text.find('\'');
  return apostrophe == std::string::npos ? text : text.substr(apostrophe + 1);
}

BigInteger SheetRow::ToWholeNumber(const std::string& column) const {
  std::string text = ToWholeNumberText(column);
  if (auto value = TryParseBigInteger(text)) return *value;
  throw engine::AssetError(Where(column) + ": \"" + text + "\" is not a whole number");
}
