#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"
#include "puzzle/Mgr_Playboard.h"
#include "shell/ChildMap.h"
#include "shell/Singleton.h"

// The pause popup of the puzzle game. It opens on PAUSE and closes on PLAY; the
// back key toggles the two, and any focus change during play pauses. Leaving
// for the main screen from here pays nothing.
class Popup_Pause : public Singleton<Popup_Pause> {
 public:
  enum ROOT { BLACKPANEL = 0, BACKGROUND = 1, TOMAIN = 2, CLOSE = 3 };

  ChildMap<engine::GameObject> dic_root;
  engine::Ref<engine::Button> btn_ToMain;
  engine::Ref<engine::Button> btn_Close;

  void Open();
  void Close();
  void OnChangeState(Mgr_Playboard::STATE state);
  void OnChangeFocus(bool focus);
  void OnBackButton(int depth);
  void ClearEvent();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ToMain();

  bool leaving_ = false;
  engine::Subscription toMainClick_, closeClick_;
  engine::Subscription stateChanged_, backKey_, focus_;
};
