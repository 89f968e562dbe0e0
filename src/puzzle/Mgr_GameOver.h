#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "puzzle/Mgr_Playboard.h"
#include "puzzle/Popup_GameOver.h"
#include "shell/ChildMap.h"
#include "shell/Singleton.h"

// The end of a puzzle game: when time is up it waits for the last combo to be
// paid, slides its banner in and opens the result popup.
class Mgr_GameOver : public Singleton<Mgr_GameOver> {
 public:
  enum ROOT { SCROLL = 0, MSG = 1, POPUP = 2 };
  static constexpr float ScrollStartY = 1560;
  static constexpr float ScrollEndY = -960;
  static constexpr float ScrollSeconds = 2;

  ChildMap<engine::GameObject> dic_root;
  bool isGameOver = false;
  engine::Ref<engine::Transform> GameOverScroll;
  engine::Ref<engine::GameObject> GameOverMsg;
  engine::Ref<Popup_GameOver> popup;

  void Run();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnChangeSate(Mgr_Playboard::STATE state);
  engine::Routine Proc();

  engine::Subscription stateChanged_;
};
