/*
 * Starts an endless fade sequence and a one-off slide on the same target, both from Start, and
 * records their progress in public fields for tests to read.
 */
#include "support/Pulse.h"

#include "engine/io/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

void Pulse::Reflect(engine::FieldSet<Pulse>& f) {
  f.Field("target", &Pulse::target)
      .Field("low", &Pulse::low)
      .Field("seconds", &Pulse::seconds)
      .Field("slideY", &Pulse::slideY);
}

ENGINE_REGISTER_COMPONENT(Pulse);

void Pulse::Start() {
  blink = engine::Sequence::Create(this);
  // One pass fades to `low` and back to 1, each leg taking `seconds`; -1 loops without end.
  blink.Append(engine::tween::Fade(target.get(), low, seconds).SetEase(engine::Ease::Linear))
      .Append(engine::tween::Fade(target.get(), 1, seconds).SetEase(engine::Ease::Linear))
      .OnPlay([this] { ++plays; })
      .SetLoops(-1, engine::LoopType::Yoyo);
  StartCoroutine(Slide());
}

engine::Routine Pulse::Slide() {
  // The cast is unchecked, so the target's object must have a RectTransform.
  auto* rect = static_cast<engine::RectTransform*>(target->transform());
  engine::Tweener move = engine::tween::AnchorPosY(rect, slideY, seconds).SetEase(engine::Ease::OutQuint);
  co_await move.WaitForCompletion();
  // Set only once the routine resumes after the slide.
  slid = true;
}

}  // namespace testing_support
