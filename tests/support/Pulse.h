#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/io/FieldSet.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

namespace testing_support {

// Scene-file driven tweens: blinks `target` for ever (a yoyo sequence built on its
// first frame) and slides it once, a routine waiting for the slide to finish.
class Pulse : public engine::Component {
 public:
  static void Reflect(engine::FieldSet<Pulse>& fields);

  engine::Ref<engine::Image> target;
  float low = 0.5f;
  float seconds = 1;
  float slideY = 0;
  bool slid = false;
  int plays = 0;
  engine::Sequence blink;

 protected:
  void Start() override;

 private:
  engine::Routine Slide();
};

}  // namespace testing_support
