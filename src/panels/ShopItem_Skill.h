#pragma once
#include "data/GlobalData.h"
#include "panels/ShopItem.h"

// A skill of the shop: priced with the skills' discount, sold out once owned,
// locked until its floor reaches its level. A tap buys it when the gold suffices;
// an entry that a refresh finds newly unlocked announces it with a notice.
class ShopItem_Skill : public ShopItem {
 public:
  using ID = GlobalData::DataTable::ShopSkillInfo::ID;

  ID index = ID::SKILL_02_001;

  void Init() override;
  void UpdateData() override;
  void CheckLock();

 private:
  const GlobalData::DataTable::ShopSkillInfo& Row() const;
  void Buy();
  // The lock cover says which floor level opens the skill.
  void ShowCondition();
};
