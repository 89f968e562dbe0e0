#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/WaitRequest.h"

namespace engine {

// Identifies a started routine, for StopCoroutine and for waking a signal wait.
struct RoutineId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const RoutineId&) const = default;
};

// What a scheduler takes from the world it runs in: its two clocks, in seconds, and
// where a failed routine is reported. Routines know their owner only as an address
// (a component), so this module needs nothing of the object tree.
struct RoutineHost {
  std::function<double()> scaledNow;
  std::function<double()> realNow;
  std::function<void(const void* owner, const std::string& message)> report;
};

// Runs the routines started on components and resumes each one when its wait is
// over. Routines are resumed in the order they were started.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(RoutineHost host);
  ~RoutineScheduler();

  RoutineId Start(const void* owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const void* owner);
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

  void Report(const Task& task, const std::string& message) const;

  RoutineHost host_;
  std::vector<std::unique_ptr<Task>> tasks_;
  std::uint64_t nextId_ = 1;
  std::uint64_t fixedStep_ = 0;
  std::uint64_t endOfFramePass_ = 0;
  std::uint64_t framePass_ = 0;
};

}  // namespace engine
