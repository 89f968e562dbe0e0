#pragma once
#include "engine/routine/RoutineScheduler.h"

namespace engine {

// Like WaitForSeconds, in real time: unaffected by the time scale.
struct WaitForSecondsRealtime {
  double seconds;
  explicit WaitForSecondsRealtime(double s) : seconds(s) {}
  bool await_ready() const noexcept { return seconds <= 0; }
  void await_suspend(coro::coroutine_handle<> h) const {
    RoutineScheduler::SuspendCurrent(h, {WaitRequest::Kind::RealSeconds, seconds, {}});
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
