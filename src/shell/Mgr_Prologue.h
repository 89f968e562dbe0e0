#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/routine/Routine.h"
#include "shell/ChildMap.h"
#include "shell/Prologue_Base.h"

// The prologue of a first run: the character choice when none is stored, then the
// four story scenes in turn, then "Main". The skip button pauses the story and
// asks whether to leave it.
class Mgr_Prologue : public engine::Component {
 public:
  enum class ROOT { SCENE_00 = 0, SCENE_01 = 1, SCENE_02 = 2, SCENE_03 = 3, SKIP = 4, SELECTCHARA = 5 };

  ChildMap<engine::GameObject> dic_root;
  engine::Ref<Prologue_Base> cur_prologue;

  // Stores that the prologue was seen and goes to the main screen.
  void NextScene();

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine PrologueProc();
  void OnSkip();

  engine::Subscription skip_;
};
