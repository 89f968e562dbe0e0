#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/io/FieldSet.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzle/Mgr_Playboard.h"
#include "shell/ChildMap.h"

// The game clock: counts the time left down while the game is in PLAY and ends
// the game at 0, showing the time as mm:ss and as a filling bar.
class Mgr_TimerUI : public engine::Component {
 public:
  enum ROOT { BACK = 0, FRONT = 1, TEXT = 2 };
  static constexpr float BaseTime = 45;

  static void Reflect(engine::FieldSet<Mgr_TimerUI>& fields);

  ChildMap<engine::GameObject> dic_root;
  engine::Ref<engine::Image> timebar;
  engine::Ref<engine::Text> txt_timer;
  float Max_Timer = BaseTime;
  Mgr_Playboard::STATE state = Mgr_Playboard::STATE::READY;

  float timer() const { return timer_; }
  // Shows the time left, never below 00:00, and fills the bar by it.
  void timer(float value);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine TimeProc();

  float timer_ = 0;
  engine::Subscription stateChanged_;
};
