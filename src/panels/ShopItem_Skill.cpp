#include "panels/ShopItem_Skill.h"

#include "data/Util.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/PlayerPrefs.h"
#include "shell/Mgr_Audio.h"
#include "shell/Mgr_Popup.h"

ENGINE_REGISTER_COMPONENT(ShopItem_Skill);

using Lang = GlobalData::LanguageTable;
using Skills = GlobalData::SkillTable;
using Coins = GlobalData::UserData::Resources;

namespace {

void PlaySound(Mgr_Audio::ID_SE id) {
  if (Mgr_Audio* audio = Mgr_Audio::instance()) audio->Play(id);
}

}  // namespace

void ShopItem_Skill::Init() {
  ShopItem::Init();
  btn_action([this] { Buy(); });
}

const GlobalData::DataTable::ShopSkillInfo& ShopItem_Skill::Row() const {
  return GlobalData::DataTable::Shop_Skill_Info().at(static_cast<std::size_t>(index));
}

void ShopItem_Skill::UpdateData() {
  ShopItem::UpdateData();
  // The discount is for skills only; floor level prices carry none.
  cost(Util::BigMultiply(Row().cost, Skills::UpgradeDiscount()));
  issoldout(Skills::Skills().at(index).isAcheive());
  CheckLock();
  if (_islock) ShowCondition();
}

// An entry starts unlocked in memory, so its first refresh locks it silently:
// only an entry seen locked and then found open tells the player.
void ShopItem_Skill::CheckLock() {
  const auto& row = Row();
  int floor_level = GlobalData::UserData::FloorData().at(static_cast<std::size_t>(row.floor_no - 1)).floor_level();
  if (floor_level <= row.floor_lv) {
    islock(true);
    return;
  }
  if (_islock) {
    PlaySound(Mgr_Audio::ID_SE::UI_GETTITLE_0);
    Mgr_Popup* popup = Mgr_Popup::instance();
    if (popup && popup->tutorial)
      popup->tutorial->Notice(Popup_Tutorial::IMAGETYPE::SMALL, Lang::Text(Lang::ID::LANG_SKILL_UNLOCK), icon());
  }
  islock(false);
}

void ShopItem_Skill::ShowCondition() {
  engine::Text* label = Lock->GetComponentInChildren<engine::Text>(true);
  if (!label) return;
  const auto& row = Row();
  std::string floor = GlobalData::UserData::FloorData().at(static_cast<std::size_t>(row.floor_no - 1)).floor_name();
  label->text(floor + "\nLv." + std::to_string(row.floor_lv));
}

void ShopItem_Skill::Buy() {
  PlaySound(Mgr_Audio::ID_SE::UI_SELECT);
  if (_islock || _issoldout) return;
  if (cost() > Coins::Coin()) return;
  {
    // The gold and the skill go together or not at all.
    engine::PlayerPrefs::Batch batch;
    Coins::Coin(Coins::Coin() - cost());
    Skills::Skills().at(index).isAcheive(true);
  }
  UpdateData();
}
