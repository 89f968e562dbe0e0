#pragma once
#include <functional>

#include "engine/tween/TweenSettings.h"

namespace engine {

class Object;
class SequenceState;

// A handle to a timeline of tweens and callbacks. It is built before it first
// runs; a tween added to it leaves the top level and plays as part of it.
//
//   seq = engine::Sequence::Create(this);
//   seq.Append(tween::AnchorPosY(rect, 50, 1).SetEase(Ease::OutQuint))
//      .Append(tween::Fade(text, 0, 0.5f))
//      .OnComplete([this] { seq.Rewind(); });
//
// Like every tween it plays from the frame after it is made unless paused; its
// timeline is linear unless SetEase says otherwise.
class Sequence : public TweenSettings<Sequence> {
 public:
  Sequence() = default;
  // An empty sequence that dies with `owner` (the object whose callbacks it runs).
  static Sequence Create(Object* owner);

  // After everything added so far.
  Sequence& Append(const Tween& tween);
  // At the same time as the last thing added (tween, interval or callback).
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atSeconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  // A callback at the current end.
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

 private:
  SequenceState* sequence() const;
};

}  // namespace engine
