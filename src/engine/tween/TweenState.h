#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

// The shared heart of every tween and sequence: its clock over loops, its play
// state, its callbacks and its owner. Handles (Tween, Tweener, Sequence) point at
// one; the TweenManager advances the top-level ones, a sequence its children.
// Subclasses say what one point of a loop looks like (Render).
//
// The clock is a loop index and a linear position inside that loop. A forward
// move plays through everything in between, loop by loop, with callbacks; a jump
// (rewind, the start of a restarting loop, a sequence moving backward) sets the
// position at once and fires nothing.
class TweenState : public std::enable_shared_from_this<TweenState> {
 public:
  using Callback = std::function<void()>;
  enum class Event { Play, Rewind, Update, StepComplete, Complete };
  // Loop ends closer than this count as reached, so sums of float frame times land
  // on durations written in decimals.
  static constexpr double kEpsilon = 1e-6;

  TweenState(Ref<Object> owner, double duration, Ease ease);
  virtual ~TweenState();
  TweenState(const TweenState&) = delete;
  TweenState& operator=(const TweenState&) = delete;

  // --- settings -------------------------------------------------------------
  void SetEase(Ease ease) { ease_ = ease; }
  void SetLoops(int loops, LoopType type);
  void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
  void SetRealTime(bool realTime) { realTime_ = realTime; }
  void SetCallback(Event event, Callback callback);

  // --- control of a top-level tween ----------------------------------------
  void Play();
  void Pause();
  void Rewind();
  void Restart();
  void Complete();
  void Kill();

  // --- queries -----------------------------------------------------------
  bool IsPlaying() const { return playing_ && !killed_ && !complete_; }
  bool IsActive() const { return !killed_; }
  bool IsComplete() const { return complete_; }
  bool nested() const { return nested_; }
  bool realTime() const { return realTime_; }
  bool hasRun() const { return rendered_; }
  bool endless() const { return LoopCount() < 0; }
  double duration() const { return duration_; }
  double fullDuration() const;
  double elapsed() const { return loop_ * duration_ + position_; }
  int completedLoops() const { return complete_ ? LoopCount() : loop_; }
  bool OwnerAlive() const { return owner_.get() != nullptr; }

  // --- used by the manager, sequences and waits -----------------------------
  // Plays forward by `dt` seconds.
  void Advance(double dt, bool events);
  // Plays forward to `target` seconds from the start of the first loop.
  void AdvanceTo(double target, bool events) { Advance(target - elapsed(), events); }
  // Sets the clock to `target` seconds at once, firing nothing; writes nothing
  // when the tween never ran.
  void JumpTo(double target);
  void MarkNested() { nested_ = true; }
  // Ends the tween now, as Kill does, also inside a sequence; wakes its waiters.
  void MarkKilled();
  // Ends the tween for good without waking anyone and drops its callbacks and
  // children, which may hold handles back to it (breaking such cycles).
  virtual void Release();
  void AddWaiter(RoutineId id) { waiters_.push_back(id); }
  std::string OwnerPath() const;

 protected:
  // Shows the point `ratio` (0..1, linear, after yoyo direction) of the current
  // loop. `forward` tells a zero-length loop whether it is at its end.
  virtual void Render(double ratio, bool forward, bool events) = 0;
  virtual void OnKilled() {}

  Ease ease() const { return ease_; }
  void SetDuration(double duration);
  bool CanControl(const char* what) const;
  // Runs a callback guarded; false when the owner is gone or the callback moved
  // the clock (a rewind, a restart, a kill), so the caller must stop.
  bool Fire(Event event, unsigned stamp);
  bool Guarded(const char* what, const Callback& callback, unsigned stamp);
  unsigned stamp() const { return jumps_; }

 private:
  struct Callbacks {
    Callback play, rewind, update, stepComplete, complete;
    const Callback& Get(Event event) const;
  };
  static const std::shared_ptr<const Callbacks>& NoCallbacks();

  int LoopCount() const { return duration_ <= 0 ? 1 : loops_; }
  void RenderAt(bool atLoopEnd, bool forward, bool events);
  void Finish(bool update, bool complete, unsigned stamp);
  void WakeWaiters();

  Ref<Object> owner_;
  double duration_;
  Ease ease_;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool autoKill_ = true;
  bool realTime_ = false;
  // Replaced, never edited in place, so a callback may set callbacks while it runs.
  std::shared_ptr<const Callbacks> callbacks_;

  bool playing_ = true;
  bool killed_ = false;
  bool complete_ = false;
  bool begun_ = false;     // on-play ran since the last rewind
  bool rendered_ = false;  // ran at least once: start values are taken
  bool nested_ = false;
  int loop_ = 0;
  double position_ = 0;
  unsigned jumps_ = 0;  // bumped by every rewind, restart, complete and kill
  std::vector<RoutineId> waiters_;
};

}  // namespace engine
