#pragma once
#include <string>
#include <vector>

#include "data/GlobalData.h"
#include "data/SheetRow.h"

// The two skill sheets' columns and what each row must hold, shared by the skill
// tables and the start-up check.
class SkillSheets {
 public:
  using SkillID = GlobalData::DataTable::ShopSkillInfo::ID;
  static constexpr const char* skillFile = "Sheet/Sheet_Skill";
  static constexpr const char* shopFile = "Sheet/Sheet_Shop_Skill";
  static constexpr const char* iconFolder = "Main/002_SkillIcons/";

  // These throw engine::AssetError naming the cell.
  static SkillID SkillIdentifier(const SheetRow& row);
  static GlobalData::LanguageTable::ID TextIdentifier(const SheetRow& row);
  // "Value1" must read as its group's type: whole seconds and blocks for the
  // timer and block groups, a factor for the others.
  static void CheckValue(const SheetRow& row, SkillID id);
  static SkillID ShopIdentifier(const SheetRow& row);
  static int UnlockFloor(const SheetRow& row);
  static int UnlockLevel(const SheetRow& row);
  static BigInteger Cost(const SheetRow& row);
  static std::string IconPath(const SheetRow& row);

  static void ValidateSkills(const std::vector<SheetRow>& rows, std::vector<std::string>& problems);
  static void ValidateShop(const std::vector<SheetRow>& rows, std::vector<std::string>& problems);
};
