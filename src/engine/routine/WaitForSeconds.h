#pragma once
#include "engine/routine/RoutineScheduler.h"

namespace engine {

// Resumes in the first frame whose scaled time has passed the given seconds;
// zero or less ends at once.
struct WaitForSeconds {
  double seconds;
  explicit WaitForSeconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return seconds <= 0; }
  void await_suspend(coro::coroutine_handle<> h) const {
    RoutineScheduler::SuspendCurrent(h, {WaitRequest::Kind::ScaledSeconds, seconds, {}});
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
