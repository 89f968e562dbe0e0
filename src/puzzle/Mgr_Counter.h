#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Subscription.h"
#include "shell/ChildMap.h"
#include "shell/Singleton.h"

// The 3-2-1-GO countdown that opens a puzzle game. It counts fixed-rate ticks only
// while the game is READY, so a focus loss halts it where it stands.
class Mgr_Counter : public Singleton<Mgr_Counter> {
 public:
  enum ROOT { BLACKPANEL = 0, THREE = 1, TWO = 2, ONE = 3, GO = 4 };
  static constexpr int TicksPerNumber = 60;

  ChildMap<engine::GameObject> dic_root;

  void Run();
  engine::Routine Count();
  void Pause();
  void OnAppFocus(bool focus);

 protected:
  void Awake() override;

 private:
  engine::Subscription focus_;
};
