#pragma once
#include <memory>

#include "engine/tween/TweenState.h"
#include "engine/tween/WaitForTween.h"

namespace engine {

// A handle to a tween or a sequence, cheap to copy and to keep as a member. Copies
// control the same tween. Letting every handle go does not stop a tween: it plays
// on until it completes (and is killed, unless auto-kill is off), is killed, or its
// owner dies. An empty handle (default-made) does nothing and reads as killed.
//
// The controls act on tweens at the top level; a tween inside a sequence follows
// its sequence and ignores them (with a warning).
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  // Resumes from where it stands; a complete tween stays complete (see Restart).
  void Play();
  void Pause();
  // Back to the start, paused: values return to where they started, then the
  // on-rewind callback runs (also when it never played).
  void Rewind();
  // Rewind, then play: the on-play callback runs again at its next step.
  void Restart();
  // Jumps to the end (not for endless loops): end values, then on-complete.
  void Complete();
  // Stops it for good, where it stands; waiting routines go on.
  void Kill();

  bool IsPlaying() const { return state_ && state_->IsPlaying(); }
  bool IsActive() const { return state_ && state_->IsActive(); }
  bool IsComplete() const { return state_ && state_->IsComplete(); }
  // One loop, in seconds.
  float Duration() const { return state_ ? static_cast<float>(state_->duration()) : 0.f; }
  // Seconds played since the start of the first loop.
  float Elapsed() const { return state_ ? static_cast<float>(state_->elapsed()) : 0.f; }
  int CompletedLoops() const { return state_ ? state_->completedLoops() : 0; }

  // `co_await tween.WaitForCompletion();` inside a routine.
  WaitForTween WaitForCompletion() const { return WaitForTween(state_); }

  explicit operator bool() const { return state_ != nullptr; }
  const std::shared_ptr<TweenState>& state() const { return state_; }

 protected:
  std::shared_ptr<TweenState> state_;
};

}  // namespace engine
