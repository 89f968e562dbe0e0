#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"
#include "shell/ChildMap.h"
#include "shell/Singleton.h"

// The puzzle interface's root: brings up the long-lived managers, so the puzzle
// also works as the first scene, and binds the shake and pause buttons.
class Mgr_GameUI : public Singleton<Mgr_GameUI> {
 public:
  enum ROOT {
    BTN_SHAKE = 0,
    BTN_PAUSE = 1,
    MGR_COINUI = 2,
    MGR_BLOCKCOUNT = 3,
    MGR_COMBO = 4,
    MGR_TIMER = 5,
    MGR_GAMEOVER = 6,
    MGR_PAUSE = 7,
    MGR_COUNTER = 8,
    POPUP_PAUSE = 9
  };

  ChildMap<engine::GameObject> dic_root;
  engine::Ref<engine::Button> btn_shake;
  engine::Ref<engine::Button> btn_pause;

 protected:
  void Awake() override;

 private:
  engine::Subscription shakeClick_, pauseClick_;
};
