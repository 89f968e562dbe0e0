#pragma once
#include <functional>

#include "engine/routine/RoutineScheduler.h"

namespace engine {

// Suspends until someone calls RoutineScheduler::Wake with this routine's id, which
// `arm` receives (a tween's completion callback, say). The routine continues inside
// that Wake call.
struct WaitForSignal {
  std::function<void(RoutineId)> arm;
  explicit WaitForSignal(std::function<void(RoutineId)> a) : arm(std::move(a)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<> h) const {
    RoutineScheduler::SuspendCurrent(h, {WaitRequest::Kind::Signal, 0, {}});
    arm(RoutineScheduler::CurrentId());
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
