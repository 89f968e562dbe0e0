#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefab.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "panels/ShopItem_Skill.h"
#include "shell/ChildMap.h"

// The skill shop of the main screen: a panel that slides up from below with its
// cloud and banner and lists one entry per shop row. Every floor level change
// refreshes the entries, also while the panel is closed, so an unlock is
// announced wherever the player is on the main screen. Closing is instant.
class Mgr_Shop : public engine::Component {
 public:
  enum class ROOT { TOGGLES = 0, PANEL = 1, SKILLS = 2, CLOUD = 4, TEXT = 5 };
  enum class TOGGLES { SKILL = 0 };

  ChildMap<engine::GameObject> dic_root;
  ChildMap<engine::Toggle> dic_toggles;
  engine::Ref<engine::RectTransform> rtr;
  float Height = 0;
  std::shared_ptr<engine::Prefab> ShopItem;
  engine::Ref<engine::Transform> SkillArea;
  engine::Ref<engine::Image> Cloud;
  engine::Ref<engine::Text> Attention;
  engine::Ref<engine::ToggleGroup> togglegroup;
  std::vector<engine::Ref<ShopItem_Skill>> Skills;
  bool isOpened = false;
  engine::Sequence OpenSequence;

  // Opens (with `isskill` true: on the skill tab, switching its toggle on) or closes.
  void Shop(bool open, std::optional<bool> isskill = std::nullopt);
  TOGGLES currentTab() const { return _currentTab; }
  void currentTab(TOGGLES tab);
  void UpdateSkills();
  void OnFloorLevelChange(int no, int lv);
  void Init();

 protected:
  void Awake() override { Init(); }

 private:
  void Open(std::optional<bool> isskill);
  void Close();
  void OnSkillTab(bool ison);
  void ShowSkills(bool show);
  void MakeEntries();
  void BuildOpenSequence();
  void Opening();
  void Reset();
  float HiddenY() const { return -(Height + 300); }

  TOGGLES _currentTab = TOGGLES::SKILL;
  bool isinit = false;
  engine::Subscription skillTab_, floorLevel_;
};
