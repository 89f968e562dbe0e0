#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/WaitRequest.h"

namespace engine {

class Component;
class Time;

// Identifies a started routine, for StopCoroutine and for waking a signal wait.
struct RoutineId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const RoutineId&) const = default;
};

// Runs the routines started on components and resumes each one when its wait is
// over. Routines are resumed in the order they were started.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time);
  ~RoutineScheduler();

  RoutineId Start(Component* owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component* owner);
  std::size_t count() const;

  // Called by the wait awaitables from inside a running routine.
  static void SuspendCurrent(coro::coroutine_handle<> leaf, WaitRequest request);
  // The routine currently running, so a wait can hand its id to whoever wakes it.
  static RoutineId CurrentId();
  // Ends a Signal wait; the routine continues inside this call.
  void Wake(RoutineId id);

  void ResumeFixedStep();   // after every fixed step's FixedUpdate
  void ResumeFrame();       // after Update: next-frame, seconds and predicate waits
  void ResumeEndOfFrame();  // after rendering
  void Collect();           // frees ended routines

  struct Task;

 private:
  void Resume(Task& task);
  void Finish(Task& task);
  Task* Find(RoutineId id) const;
  template <class Ready>
  void ResumeWhere(Ready ready);

  const Time& time_;
  std::vector<std::unique_ptr<Task>> tasks_;
  std::uint64_t nextId_ = 1;
  std::uint64_t fixedStep_ = 0;
  std::uint64_t endOfFramePass_ = 0;
  std::uint64_t framePass_ = 0;
};

}  // namespace engine
