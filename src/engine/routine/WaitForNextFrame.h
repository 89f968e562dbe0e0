#pragma once
#include "engine/routine/RoutineScheduler.h"

namespace engine {

// Resumes in the next frame, after Update.
struct WaitForNextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<> h) const { RoutineScheduler::SuspendCurrent(h, {}); }
  void await_resume() const noexcept {}
};

}  // namespace engine
