/*
 * Loads the skill and shop sheets and turns the player's owned skills into game bonuses. Skills
 * come in groups of four tiers, and ownership is a PlayerPrefs flag stored under the skill's name.
 * A bonus accessor counts the owned tiers of its group, then reads the values of those tiers from
 * the cached table. That table is published only after its values and completeness have been
 * checked, which lets the accessors read it without checks.
 */
#include <cstdio>

#include "data/CSVReader.h"
#include "data/GlobalData.h"
#include "data/SheetNumber.h"
#include "data/SkillSheets.h"
#include "engine/io/AssetError.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"

using ShopSkillInfo = GlobalData::DataTable::ShopSkillInfo;
using SkillTable = GlobalData::SkillTable;

std::optional<std::vector<SheetRow>> SkillTable::datas_;
std::optional<std::map<SkillTable::SkillID, SkillTable::Skill>> SkillTable::skills_;
std::optional<std::vector<ShopSkillInfo>> GlobalData::DataTable::shopSkillInfo_;

std::string ShopSkillInfo::Name(ID id) {
  int n = static_cast<int>(id);
  char name[32];
  // Four tiers to a group, with groups numbered from 2: n = 5 gives 5 / 4 + 2 = 3 and 5 % 4 + 1 =
  // 2, so SKILL_03_002. The result is also the PlayerPrefs key, so another format would lose track
  // of saved purchases.
  std::snprintf(name, sizeof name, "SKILL_%02d_%03d", n / 4 + 2, n % 4 + 1);
  return name;
}

// Accepts the name or the plain number, so "5" and "SKILL_03_002" give the same skill.
std::optional<ShopSkillInfo::ID> ShopSkillInfo::Parse(const std::string& text) {
  for (int n = 0; n < Count; ++n)
    if (Name(static_cast<ID>(n)) == text) return static_cast<ID>(n);
  auto number = SheetNumber::ReadInt(text);
  if (number && *number >= 0 && *number < Count) return static_cast<ID>(*number);
  return std::nullopt;
}

bool SkillTable::Skill::isAcheive() const { return engine::PlayerPrefs::GetInt(ShopSkillInfo::Name(id), 0) == 1; }

void SkillTable::Skill::isAcheive(bool value) const {
  engine::PlayerPrefs::SetInt(ShopSkillInfo::Name(id), value ? 1 : 0);
}

const std::vector<SheetRow>& SkillTable::datas() {
  if (!datas_) datas_ = CSVReader::Read(SkillSheets::skillFile);
  return *datas_;
}

const std::map<SkillTable::SkillID, SkillTable::Skill>& SkillTable::Skills() {
  if (skills_) return *skills_;
  std::map<SkillID, Skill> skills;
  for (const SheetRow& row : datas()) {
    Skill skill{SkillSheets::SkillIdentifier(row), SkillSheets::TextIdentifier(row), row.ToText("Value1"),
                row.ToText("Value2")};
    // The accessors dereference the parsed numbers directly, so an unreadable value has to be
    // stopped here.
    SkillSheets::CheckValue(row, skill.id);
    if (!skills.emplace(skill.id, skill).second)
      throw engine::AssetError(row.Where("ID") + ": " + ShopSkillInfo::Name(skill.id) + " has a row already");
  }
  // The accessors read every group's four tiers.
  for (int n = 0; n < ShopSkillInfo::Count; ++n)
    if (skills.count(static_cast<SkillID>(n)) == 0)
      throw engine::AssetError(std::string(SkillSheets::skillFile) + ": no row for " +
                               ShopSkillInfo::Name(static_cast<SkillID>(n)));
  skills_ = std::move(skills);
  return *skills_;
}

// Expects the first tier of a group and counts the unbroken run from there: with tiers 1, 2 and 4
// owned the result is 2.
int SkillTable::OwnedTiers(SkillID first) {
  int tiers = 0;
  while (tiers < 4 && Skills().at(static_cast<SkillID>(static_cast<int>(first) + tiers)).isAcheive()) ++tiers;
  return tiers;
}

const std::string& SkillTable::TierValue(SkillID first, int tier) {
  // Tiers count from 1, so tier 1 is first itself.
  return Skills().at(static_cast<SkillID>(static_cast<int>(first) + tier - 1)).value_1;
}

int SkillTable::Game_BonusTimer() {
  int sum = 0;
  int tiers = OwnedTiers(SkillID::SKILL_02_001);
  // The timer adds up the owned tiers, whereas the other bonuses take the value of the highest
  // tier in the run.
  for (int tier = 1; tier <= tiers; ++tier) sum += *SheetNumber::ReadInt(TierValue(SkillID::SKILL_02_001, tier));
  return sum;
}

// The building checked that each group's values read as its type.
float SkillTable::LastFactor(SkillID first) {
  int tiers = OwnedTiers(first);
  // Without an owned tier the factor is 1, which leaves a product unchanged.
  return tiers == 0 ? 1.0f : *SheetNumber::ReadFloat(TierValue(first, tiers));
}

float SkillTable::Game_BonusCoinMultipiler() { return LastFactor(SkillID::SKILL_03_001); }

int SkillTable::Game_BonusBlock() {
  int tiers = OwnedTiers(SkillID::SKILL_04_001);
  return tiers == 0 ? 0 : *SheetNumber::ReadInt(TierValue(SkillID::SKILL_04_001, tiers));
}

float SkillTable::UpgradeDiscount() { return LastFactor(SkillID::SKILL_05_001); }

float SkillTable::BonusCoinMultipiler() { return LastFactor(SkillID::SKILL_06_001); }

const std::vector<ShopSkillInfo>& GlobalData::DataTable::Shop_Skill_Info() {
  if (shopSkillInfo_) return *shopSkillInfo_;
  std::vector<ShopSkillInfo> list;
  for (const SheetRow& row : CSVReader::Read(SkillSheets::shopFile)) {
    ShopSkillInfo info;
    info.id = SkillSheets::ShopIdentifier(row);
    info.sprite = engine::Resources::Load<engine::Sprite>(SkillSheets::IconPath(row));
    info.floor_no = SkillSheets::UnlockFloor(row);
    info.floor_lv = SkillSheets::UnlockLevel(row);
    info.cost = SkillSheets::Cost(row);
    // The text identifier is found by offset, so the skill descriptions must stand in the same
    // order as the skill numbers. The text is fixed in the language current at this moment, until
    // the list is rebuilt.
    info.description =
        LanguageTable::Text(LanguageTable::Offset(LanguageTable::Skill_Info_Head, static_cast<int>(info.id)));
    list.push_back(std::move(info));
  }
  shopSkillInfo_ = std::move(list);
  return *shopSkillInfo_;
}
