#pragma once
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "shell/ChildMap.h"
#include "shell/Singleton.h"

// The main screen's button bar: the game button and the shop and options toggles,
// which open and close their panels and mirror whether they are open.
class Mgr_Button : public Singleton<Mgr_Button> {
 public:
  enum class ROOT { GAME = 0, SHOP = 1, OPTION = 2 };

  ChildMap<engine::GameObject> dic_root;
  engine::Ref<engine::Button> btn_game;
  engine::Ref<engine::Toggle> toggle_shop, toggle_option;
  engine::Ref<engine::Text> txt_game, txt_shop, txt_option;
  // The shop tab the next shop toggle opens on; unset keeps the shop's own.
  std::optional<bool> isSkill;

  void Toggle_Shop(bool ison, std::optional<bool> isskill);
  void Toggle_Option(bool ison);

 protected:
  void Awake() override;

 private:
  void OnShop(bool ison);
  void OnOption(bool ison);

  engine::Subscription game_, shop_, option_;
};
