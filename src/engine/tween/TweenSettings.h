#pragma once
#include <functional>
#include <utility>

#include "engine/tween/Tween.h"

namespace engine {

// The settings every kind of tween shares, returning the handle's own type so that
// they chain: `tween::Fade(image, 0, 1).SetEase(Ease::Linear).OnComplete(f);`.
// Loops are set before the tween runs or joins a sequence.
template <class Self>
class TweenSettings : public Tween {
 public:
  using Tween::Tween;

  Self& SetEase(Ease ease) {
    return Set([&](TweenState& s) { s.SetEase(ease); });
  }
  // `loops` -1 loops without end; 0 and 1 both play once.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Set([&](TweenState& s) { s.SetLoops(loops, type); });
  }
  // On by default: a completed tween is killed. Off for tweens that are replayed.
  Self& SetAutoKill(bool autoKill) {
    return Set([&](TweenState& s) { s.SetAutoKill(autoKill); });
  }
  // Unscaled (real) time instead of the scaled frame time.
  Self& SetRealTime(bool realTime = true) {
    return Set([&](TweenState& s) { s.SetRealTime(realTime); });
  }

  // Each time it starts playing from its start: its first step, after a rewind or
  // a restart; not when a paused tween resumes.
  Self& OnPlay(std::function<void()> f) { return On(TweenState::Event::Play, std::move(f)); }
  Self& OnRewind(std::function<void()> f) { return On(TweenState::Event::Rewind, std::move(f)); }
  // After every step that moved it, once the values are written.
  Self& OnUpdate(std::function<void()> f) { return On(TweenState::Event::Update, std::move(f)); }
  // At the end of every loop but the last.
  Self& OnStepComplete(std::function<void()> f) { return On(TweenState::Event::StepComplete, std::move(f)); }
  Self& OnComplete(std::function<void()> f) { return On(TweenState::Event::Complete, std::move(f)); }

 private:
  template <class F>
  Self& Set(F&& f) {
    if (state_) f(*state_);
    return static_cast<Self&>(*this);
  }
  Self& On(TweenState::Event event, std::function<void()> f) {
    if (state_) state_->SetCallback(event, std::move(f));
    return static_cast<Self&>(*this);
  }
};

}  // namespace engine
