#pragma once
#include <exception>
#include <utility>

#include "engine/routine/Coroutine.h"

namespace engine {

// A stepwise routine: a C++20 coroutine started on a component with
// Component::StartCoroutine, or awaited by another routine (`co_await Other();`).
// It runs at once, inside the call that starts or awaits it, up to its first wait;
// a nested routine that ends without waiting costs no frame.
//
// Nested routines hand over by plain resumes, not by returning the next handle from
// await_suspend: that symmetric transfer needs guaranteed tail calls, which
// WebAssembly lacks without an extension older phone browsers do not have.
//   awaiting a routine: the parent resumes the child inside its await_suspend;
//     a child that ends there is seen as done, and the parent goes straight on;
//   a child that waited and ends later: its final suspend resumes the parent.
class Routine {
 public:
  struct promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    void await_suspend(Handle h) noexcept {
      promise_type& promise = h.promise();
      // Nothing may touch the frame after this resume: the parent may destroy it.
      if (!promise.startingInParent && promise.continuation) promise.continuation.resume();
    }
    void await_resume() noexcept {}
  };

  struct promise_type {
    coro::coroutine_handle<> continuation;
    std::exception_ptr exception;
    bool startingInParent = false;  // being resumed inside the parent's await_suspend

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }

  // Awaiting a routine runs it nested: the awaiting routine continues when it ends.
  bool await_ready() const noexcept { return done(); }
  bool await_suspend(coro::coroutine_handle<> parent) noexcept {
    promise_type& promise = handle_.promise();
    promise.continuation = parent;
    promise.startingInParent = true;
    handle_.resume();
    promise.startingInParent = false;
    return !handle_.done();  // suspended on a wait: the parent waits for it
  }
  void await_resume() const {
    if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
  }

 private:
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

  Handle handle_;
};

}  // namespace engine
