/*
 * Keeps started routines as tasks and resumes them when their waits end. A wait awaited inside a
 * routine calls SuspendCurrent, which finds the running task through the file's two current
 * pointers and records what it waits for. The three Resume passes and Wake later pick the task up
 * and hand it to Resume. Ended tasks stay in the list, marked finished, until Collect removes
 * them, so Collect has to be called outside the passes, which walk the list by index.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

struct RoutineScheduler::Task {
  RoutineId id;
  const void* owner = nullptr;
  Routine top;
  // The innermost suspended coroutine. Resuming it instead of `top` continues a nested routine
  // where it waits; when that one ends, its final suspend resumes the parent.
  coro::coroutine_handle<> leaf;
  bool waiting = false;
  WaitRequest wait;
  // Deadline on the scaled or the real clock, whichever the wait's kind names.
  double until = 0;
  std::uint64_t stamp = 0;  // pass counter of the wait's kind when it began
  bool running = false;
  bool stopped = false;
  bool finished = false;
  bool wokenWhileRunning = false;  // a signal arrived before the routine had suspended
};

namespace {
// The routine being resumed; a wait awaited inside it registers itself here.
RoutineScheduler::Task* currentTask = nullptr;
RoutineScheduler* currentScheduler = nullptr;
}  // namespace

RoutineScheduler::RoutineScheduler(RoutineHost host) : host_(std::move(host)) {}
// Defined here because destroying the unique_ptrs in tasks_ needs the complete Task type.
RoutineScheduler::~RoutineScheduler() = default;

RoutineId RoutineScheduler::Start(const void* owner, Routine routine) {
  if (!routine.valid()) return {};
  auto task = std::make_unique<Task>();
  task->id = RoutineId{nextId_++};
  task->owner = owner;
  task->leaf = routine.handle();
  task->top = std::move(routine);
  // Stays valid if the routine starts others and tasks_ reallocates, since the task itself lives
  // on the heap.
  Task& ref = *task;
  tasks_.push_back(std::move(task));
  Resume(ref);
  return ref.id;
}

void RoutineScheduler::Resume(Task& task) {
  // Saved and put back below, because a routine can start or wake another one inside its own step.
  Task* prevTask = currentTask;
  RoutineScheduler* prevScheduler = currentScheduler;
  currentTask = &task;
  currentScheduler = this;
  task.running = true;
  // Runs once, and again for each step during which the routine's own signal had already arrived.
  do {
    task.waiting = false;
    task.wokenWhileRunning = false;
    task.leaf.resume();
  } while (task.wokenWhileRunning && !task.stopped && task.top.valid() && !task.top.done());
  task.running = false;
  currentTask = prevTask;
  currentScheduler = prevScheduler;
  // An exception in a nested routine is rethrown in its parent, so one that nobody catches ends up
  // here in the top routine's promise.
  if (task.top.valid() && task.top.done()) {
    auto& error = task.top.handle().promise().exception;
    if (error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        Report(task, std::string("routine: ") + e.what());
      } catch (...) {
        Report(task, "routine: unknown exception");
      }
    }
    Finish(task);
  } else if (task.stopped) {
    Finish(task);
  }
}

void RoutineScheduler::Finish(Task& task) {
  task.finished = true;
  task.waiting = false;
  // A frame may only be destroyed once it is suspended; a routine that stopped
  // itself is freed when its resume returns.
  if (!task.running) task.top = Routine();
}

void RoutineScheduler::Report(const Task& task, const std::string& message) const {
  if (host_.report) host_.report(task.owner, message);
}

void RoutineScheduler::SuspendCurrent(coro::coroutine_handle<> leaf, WaitRequest request) {
  Task* task = currentTask;
  // Only a started routine reaches a wait: a routine runs when a component starts it.
  if (!task) throw std::logic_error("a wait was awaited outside a running routine");
  RoutineScheduler& self = *currentScheduler;
  // Runs inside await_suspend, so this handle may belong to a routine nested several levels below
  // `top`.
  task->leaf = leaf;
  task->waiting = true;
  task->wait = std::move(request);
  switch (task->wait.kind) {
    case WaitRequest::Kind::ScaledSeconds:
      task->until = self.host_.scaledNow() + task->wait.seconds;
      // The stamp keeps a wait from ending in the pass that armed it: armed during pass 7 it gets
      // 7, and only pass 8 or later satisfies stamp < pass.
      task->stamp = self.framePass_;
      break;
    case WaitRequest::Kind::RealSeconds:
      task->until = self.host_.realNow() + task->wait.seconds;
      task->stamp = self.framePass_;
      break;
    case WaitRequest::Kind::FixedStep:
      task->stamp = self.fixedStep_;
      break;
    case WaitRequest::Kind::EndOfFrame:
      task->stamp = self.endOfFramePass_;
      break;
    default:
      task->stamp = self.framePass_;
      break;
  }
}

RoutineId RoutineScheduler::CurrentId() { return currentTask ? currentTask->id : RoutineId{}; }

// Null for an id that was never given out or whose task has been collected. Ids count upwards, so
// an old one does not match a newer routine.
RoutineScheduler::Task* RoutineScheduler::Find(RoutineId id) const {
  for (const auto& t : tasks_)
    if (t->id == id) return t.get();
  return nullptr;
}

void RoutineScheduler::Stop(RoutineId id) {
  Task* t = Find(id);
  if (!t || t->finished) return;
  // Tells Resume to end its loop and free the frame when a routine stops itself.
  t->stopped = true;
  Finish(*t);
}

void RoutineScheduler::StopAll(const void* owner) {
  // Goes by index because destroying a frame runs destructors, and tasks_ may grow if one of them
  // starts a routine.
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    Task& t = *tasks_[i];
    if (t.owner != owner || t.finished) continue;
    t.stopped = true;
    Finish(t);
  }
}

std::size_t RoutineScheduler::count() const {
  return static_cast<std::size_t>(
      std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->finished; }));
}

void RoutineScheduler::Wake(RoutineId id) {
  Task* t = Find(id);
  // A signal for a routine that has ended, or that is not in a Signal wait, is dropped.
  if (!t || t->finished || !t->waiting || t->wait.kind != WaitRequest::Kind::Signal) return;
  // Woken from inside its own step (the signal fired as the wait was armed): the
  // routine goes on as soon as that step has suspended, not inside it.
  if (t->running) {
    t->wokenWhileRunning = true;
    return;
  }
  Resume(*t);
}

template <class Ready>
void RoutineScheduler::ResumeWhere(Ready ready) {
  // Routines started during this pass wait for the next one.
  const std::size_t count = tasks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Task& t = *tasks_[i];
    if (t.finished || !t.waiting || t.running) continue;
    if (ready(t)) Resume(t);
  }
}

void RoutineScheduler::ResumeFixedStep() {
  ++fixedStep_;
  ResumeWhere([this](Task& t) { return t.wait.kind == WaitRequest::Kind::FixedStep && t.stamp < fixedStep_; });
}

void RoutineScheduler::ResumeFrame() {
  ++framePass_;
  // Both clocks are read once, so every deadline in this pass is compared with the same moment.
  const double now = host_.scaledNow();
  const double real = host_.realNow();
  ResumeWhere([&](Task& t) {
    if (t.stamp >= framePass_) return false;
    switch (t.wait.kind) {
      case WaitRequest::Kind::NextFrame:
        return true;
      case WaitRequest::Kind::ScaledSeconds:
        return now >= t.until;
      case WaitRequest::Kind::RealSeconds:
        return real >= t.until;
      case WaitRequest::Kind::Predicate: {
        // Stays true when the condition throws: the error is reported and the routine goes on,
        // instead of failing again every frame.
        bool done = true;
        try {
          done = t.wait.predicate();
        } catch (const std::exception& e) {
          Report(t, std::string("wait condition: ") + e.what());
        } catch (...) {
          Report(t, "wait condition: unknown exception");
        }
        return done;
      }
      default:
        return false;
    }
  });
}

void RoutineScheduler::ResumeEndOfFrame() {
  ++endOfFramePass_;
  ResumeWhere([this](Task& t) { return t.wait.kind == WaitRequest::Kind::EndOfFrame && t.stamp < endOfFramePass_; });
}

void RoutineScheduler::Collect() {
  tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(),
                              [](const auto& t) {
                                // A task still inside Resume is kept even if finished, as Resume
                                // goes on using it after the step returns.
                                if (!t->finished || t->running) return false;
                                t->top = Routine();
                                return true;
                              }),
               tasks_.end());
}

}  // namespace engine
