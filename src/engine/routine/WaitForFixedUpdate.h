#pragma once
#include "engine/routine/RoutineScheduler.h"

namespace engine {

// Resumes after the next fixed step's FixedUpdate.
struct WaitForFixedUpdate {
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<> h) const {
    RoutineScheduler::SuspendCurrent(h, {WaitRequest::Kind::FixedStep, 0, {}});
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
