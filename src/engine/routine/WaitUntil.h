#pragma once
#include <functional>

#include "engine/routine/RoutineScheduler.h"

namespace engine {

// Resumes in the first later frame, after Update, in which the condition holds;
// a condition that already holds ends at once.
struct WaitUntil {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const { return condition(); }
  void await_suspend(coro::coroutine_handle<> h) const {
    RoutineScheduler::SuspendCurrent(h, {WaitRequest::Kind::Predicate, 0, condition});
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
