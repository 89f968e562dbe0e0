#pragma once
#include <memory>

#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/TweenState.h"

namespace engine {

// Suspends a routine until the tween completes or is killed (also when its owner
// dies); ends at once for a tween that is already complete, killed or empty. The
// routine continues inside the tween step that completed it, after the tween's own
// on-complete callback.
class WaitForTween {
 public:
  explicit WaitForTween(std::shared_ptr<TweenState> tween) : tween_(std::move(tween)) {}

  bool await_ready() const noexcept { return !tween_ || !tween_->IsActive() || tween_->IsComplete(); }
  void await_suspend(coro::coroutine_handle<> h) const {
    RoutineScheduler::SuspendCurrent(h, {WaitRequest::Kind::Signal, 0, {}});
    tween_->AddWaiter(RoutineScheduler::CurrentId());
  }
  void await_resume() const noexcept {}

 private:
  std::shared_ptr<TweenState> tween_;
};

}  // namespace engine
