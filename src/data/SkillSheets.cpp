/*
 * Reads and checks the cells of skill and shop rows. The readers throw engine::AssetError for a
 * cell they cannot accept, and the two validating methods run them row by row through Collect,
 * which turns an exception into an entry in problems, so one pass can report many defects. Rows
 * must also stand in the order of their identifiers, which CheckOrder tests with a seen list
 * shared by the rows of one sheet.
 */
#include "data/SkillSheets.h"

#include <exception>
#include <functional>

#include "data/SheetNumber.h"
#include "engine/io/AssetError.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"

using ShopSkillInfo = GlobalData::DataTable::ShopSkillInfo;

namespace {

bool IsWholeGroup(SkillSheets::SkillID id) {
  // Integer division puts four identifiers in a group: 0 to 3 form group 0 and 8 to 11 form group
  // 2, while 5 falls in group 1 and takes a factor.
  int group = static_cast<int>(id) / 4;
  return group == 0 || group == 2;  // the timer's seconds and the bonus blocks
}

// The first exception ends the check, so checks that should report independently need a Collect
// call each. Entries the check has already added to problems stay.
void Collect(std::vector<std::string>& problems, const std::function<void()>& check) {
  try {
    check();
  } catch (const std::exception& e) {
    problems.push_back(e.what());
  }
}

// Row i must carry skill i: the shop addresses its rows by the identifier's number.
void CheckOrder(const SheetRow& row, const char* column, int index, SkillSheets::SkillID id, std::vector<bool>& seen,
                std::vector<std::string>& problems) {
  int n = static_cast<int>(id);
  // seen is indexed without a range check, so the identifier must be below Count. A repeat is
  // reported instead of a wrong position, never both. Both are pushed rather than thrown, so the
  // caller goes on with the row. With more rows than Count, the remainder keeps the expected name
  // within the known skills.
  if (seen[n]) problems.push_back(row.Where(column) + ": " + ShopSkillInfo::Name(id) + " has a row already");
  else if (n != index)
    problems.push_back(row.Where(column) + ": row " + std::to_string(index + 1) + " must be " +
                       ShopSkillInfo::Name(static_cast<SkillSheets::SkillID>(index % ShopSkillInfo::Count)));
  // Marked even when the row is out of place, so that a later row with the same skill is still
  // caught.
  seen[n] = true;
}

void CheckCount(const char* file, std::size_t rows, std::vector<std::string>& problems) {
  if (rows != ShopSkillInfo::Count)
    problems.push_back(std::string(file) + ": " + std::to_string(ShopSkillInfo::Count) + " skill rows needed, found " +
                       std::to_string(rows));
}

}  // namespace

SkillSheets::SkillID SkillSheets::SkillIdentifier(const SheetRow& row) {
  std::string text = row.ToText("ID");
  if (auto id = ShopSkillInfo::Parse(text)) return *id;
  throw engine::AssetError(row.Where("ID") + ": \"" + text + "\" is no skill");
}

GlobalData::LanguageTable::ID SkillSheets::TextIdentifier(const SheetRow& row) {
  std::string text = row.ToText("ID_LANG");
  if (auto id = GlobalData::LanguageTable::Parse(text)) return *id;
  throw engine::AssetError(row.Where("ID_LANG") + ": \"" + text + "\" is no text identifier");
}

void SkillSheets::CheckValue(const SheetRow& row, SkillID id) {
  std::string text = row.ToText("Value1");
  // The parsed number is dropped, as only its form matters here: 1.5 passes for a factor and fails
  // for a whole group.
  bool reads = IsWholeGroup(id) ? SheetNumber::ReadInt(text).has_value() : SheetNumber::ReadFloat(text).has_value();
  if (!reads)
    throw engine::AssetError(row.Where("Value1") + ": \"" + text + "\" is not " +
                             (IsWholeGroup(id) ? "a whole number" : "a number"));
}

SkillSheets::SkillID SkillSheets::ShopIdentifier(const SheetRow& row) {
  int n = row.ToInt("ID");
  // The range is checked before the cast because CheckOrder uses the result as an index. This
  // sheet gives the skill as a number, the skill sheet as a name.
  if (n < 0 || n >= ShopSkillInfo::Count)
    throw engine::AssetError(row.Where("ID") + ": " + std::to_string(n) + " is no skill");
  return static_cast<SkillID>(n);
}

int SkillSheets::UnlockFloor(const SheetRow& row) {
  int floor = row.ToInt("FLOOR_NO");
  if (floor < 1 || floor > 6) throw engine::AssetError(row.Where("FLOOR_NO") + ": floors are 1 to 6");
  return floor;
}

int SkillSheets::UnlockLevel(const SheetRow& row) {
  int level = row.ToInt("FLOOR_LV");
  if (level < 0 || level > GlobalData::FloorCommonData::floor_level_max)
    throw engine::AssetError(row.Where("FLOOR_LV") + ": shown levels are 0 to 500");
  return level;
}

BigInteger SkillSheets::Cost(const SheetRow& row) {
  BigInteger cost = row.ToWholeNumber("COST");
  // A cost of 0 is accepted.
  if (cost < 0) throw engine::AssetError(row.Where("COST") + ": below 0");
  return cost;
}

std::string SkillSheets::IconPath(const SheetRow& row) { return iconFolder + row.ToText("ICON"); }

void SkillSheets::ValidateSkills(const std::vector<SheetRow>& rows, std::vector<std::string>& problems) {
  CheckCount(skillFile, rows.size(), problems);
  std::vector<bool> seen(ShopSkillInfo::Count, false);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const SheetRow& row = rows[i];
    // The identifier comes first because the other two checks need it: if it does not read, both
    // are skipped and no skill is marked as seen.
    Collect(problems, [&] {
      SkillID id = SkillIdentifier(row);
      CheckOrder(row, "ID", static_cast<int>(i), id, seen, problems);
      CheckValue(row, id);
    });
    Collect(problems, [&] { TextIdentifier(row); });
    // Value2 has no required form, but a row without that column is reported.
    Collect(problems, [&] { row.ToText("Value2"); });
  }
}

void SkillSheets::ValidateShop(const std::vector<SheetRow>& rows, std::vector<std::string>& problems) {
  CheckCount(shopFile, rows.size(), problems);
  std::vector<bool> seen(ShopSkillInfo::Count, false);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const SheetRow& row = rows[i];
    Collect(problems, [&] { CheckOrder(row, "ID", static_cast<int>(i), ShopIdentifier(row), seen, problems); });
    Collect(problems, [&] { UnlockFloor(row); });
    Collect(problems, [&] { UnlockLevel(row); });
    Collect(problems, [&] { Cost(row); });
    // A row without an ICON cell already throws inside IconPath, so it is reported as a missing
    // cell and not as a missing image.
    Collect(problems, [&] {
      if (!engine::Resources::Exists<engine::Sprite>(IconPath(row)))
        throw engine::AssetError(row.Where("ICON") + ": no image " + IconPath(row));
    });
  }
}
