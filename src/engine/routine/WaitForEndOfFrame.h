#pragma once
#include "engine/routine/RoutineScheduler.h"

namespace engine {

// Resumes at the end of the current frame, after it was drawn; awaited during the
// end-of-frame pass itself, at the end of the next frame. Reusable: one instance
// may serve every wait.
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<> h) const {
    RoutineScheduler::SuspendCurrent(h, {WaitRequest::Kind::EndOfFrame, 0, {}});
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
