#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "puzzle/BlockCountUIGroup.h"
#include "shell/ChildMap.h"

// The result of a puzzle game: shows the coins, the blocks and the longest combo,
// pays them into the player's record once, and offers the main screen or a retry.
class Popup_GameOver : public engine::Component {
 public:
  enum ROOT { BACK = 0, TITLE = 1, BLACKCOUNTS = 2, COIN = 3, COINCOUNT = 4, COMBO = 5, MAIN = 10, RETRY = 11 };

  ChildMap<engine::GameObject> dic_root;
  engine::Ref<BlockCountUIGroup> group;
  engine::Ref<engine::Text> CoinCount;
  engine::Ref<engine::Text> Combo;
  engine::Ref<engine::Button> btn_Main;
  engine::Ref<engine::Button> btn_Retry;

  void Run() { UpdatePopup(); }
  void UpdatePopup();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetDataValue();
  void Leave(bool retry);

  bool paid_ = false;
  bool leaving_ = false;
  engine::Subscription mainClick_, retryClick_;
};
