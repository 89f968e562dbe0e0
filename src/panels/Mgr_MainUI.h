#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "panels/Mgr_Button.h"
#include "panels/Mgr_HaveGold.h"
#include "panels/Mgr_Option.h"
#include "panels/Mgr_Shop.h"
#include "shell/ChildMap.h"
#include "shell/Singleton.h"

// The main screen's controls over the tower: the two panels, the button bar and the
// gold counter. It brings up the long-lived managers, so "Main" started on its own
// plays as one reached from the title, and it answers the back key: an open panel
// closes, else the player is asked whether to quit.
class Mgr_MainUI : public Singleton<Mgr_MainUI> {
 public:
  enum class ROOT { PANELS = 0, BUTTONS = 1, GOLD = 2 };
  enum class PANELS { SHOP = 0, OPTION = 1 };

  ChildMap<engine::GameObject> dic_root;
  ChildMap<engine::GameObject> dic_panels;
  engine::Ref<Mgr_Shop> shop;
  engine::Ref<Mgr_Option> option;
  engine::Ref<Mgr_Button> buttons;
  engine::Ref<Mgr_HaveGold> golds;

 protected:
  void Awake() override;

 private:
  void OnBackButton(int depth);

  engine::Subscription back_;
};
