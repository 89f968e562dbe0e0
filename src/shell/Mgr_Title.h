#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "shell/ChildMap.h"

// The title screen: a blinking touch-to-play prompt and the version; a tap signs
// the player in if needed and goes on to the prologue or the main screen.
class Mgr_Title : public engine::Component {
 public:
  enum ROOT { BACKGROUND = 0, TITLE = 1, TTP_BACK = 2, TTP = 3, BTN = 4, VERSION = 5 };

  ChildMap<engine::GameObject> dic_root;
  engine::Sequence seq;

  void Next();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnTap();
  // The scene a tap leads to: the prologue on a first run, else the main screen.
  static std::string NextScene();
  engine::Subscription tap_;
};
