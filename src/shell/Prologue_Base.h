#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShakeDef.h"
#include "engine/ui/Image.h"
#include "shell/ChildMap.h"

// One illustrated scene of the prologue: its whole animation is one sequence,
// built paused when the scene is made and played by Run(). The scene's parts stay
// hidden until the sequence starts.
class Prologue_Base : public engine::Component {
 public:
  engine::Sequence seq;
  bool isinit = false;
  ChildMap<engine::GameObject> dic_root;

  // True holds the sequence where it stands; false plays it on from there.
  void Pause(bool ison);
  // Plays the sequence and ends when it completes.
  virtual engine::Routine Run();

 protected:
  void Awake() override;
  // Takes the scene's images, appends its steps to `seq`, registers its opening
  // step and pauses `seq`.
  virtual void Init() = 0;
  // The image of a numbered child, shown by the opening step.
  engine::Image* ImageOf(int number) const;
  // The call scenes' whole sequence: `picture` fades in over 1 s, then `mark` appears
  // in 0.1 s while it shakes for 1 s, then a pause of 1 s; both start clear and every
  // part shows when the sequence starts.
  void AppendShakenCall(engine::Image* picture, engine::Image* mark, engine::ShakeDef shake);
};
