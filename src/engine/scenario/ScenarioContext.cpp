/*
 * Keeps one running game and a queue of work for it, where an entry is either a number of frames,
 * perhaps carrying an input event, or a callback. The Queue methods append to the back, and
 * PlayQueued takes from the front and steps the game through RunFrame. BeginCommand has to come
 * before a command's frames, since RunFrame copies the time it noted.
 */
#include "engine/scenario/ScenarioContext.h"

#include <climits>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/scenario/ScenarioDriver.h"

namespace engine {

ScenarioContext::ScenarioContext(Start start, std::ostream& out) : start_(std::move(start)), out_(out) {
  app_ = start_(DateTime::HostNow());
}

ScenarioContext::~ScenarioContext() {
  if (app_) app_->Shutdown();
}

HeadlessBackend& ScenarioContext::backend() { return static_cast<HeadlessBackend&>(app_->backend()); }

void ScenarioContext::QueueFrames(int frames) {
  // Zero or less queues nothing, so the countdown in PlayQueued starts above 0 and ends exactly at
  // 0.
  if (frames > 0) queue_.push_back({std::nullopt, frames, {}});
}

void ScenarioContext::QueueSeconds(double seconds) { QueueFrames(FramesFor(seconds)); }

void ScenarioContext::QueueGesture(const std::vector<InputEvent>& events) {
  for (const InputEvent& event : events) queue_.push_back({event, 1, {}});
}

void ScenarioContext::QueueStep(std::function<void()> step) { queue_.push_back({std::nullopt, 0, std::move(step)}); }

int ScenarioContext::PlayQueued(int frames) {
  int ran = 0;
  while (!queue_.empty() && ran < frames) {
    Queued& next = queue_.front();
    if (next.step) {
      // What the step queues goes before the rest.
      std::function<void()> step = std::move(next.step);
      // The step was moved out first because this destroys the entry `next` refers to. The queue
      // is then emptied into `rest`, so what the step appends lands ahead of it.
      queue_.pop_front();
      std::deque<Queued> rest;
      rest.swap(queue_);
      step();
      for (Queued& q : rest) queue_.push_back(std::move(q));
      continue;
    }
    if (app_->quitRequested()) {
      queue_.pop_front();  // a game that quit runs no more frames
      continue;
    }
    if (next.event) {
      backend().Queue(*next.event);
      // An entry of several frames stays at the front, so its event is cleared to be delivered
      // just once.
      next.event.reset();
    }
    RunFrame();
    ++ran;
    // With 10 frames queued, PlayQueued(4) leaves this entry in front with 6 to go.
    if (--next.frames == 0) queue_.pop_front();
  }
  return ran;
}

void ScenarioContext::RunFrame() {
  // Only a command's first frame moves the mark, so a command without frames leaves the earlier
  // time standing.
  if (!commandRanFrames_) {
    commandRanFrames_ = true;
    lastFramesBegan_ = commandBegan_;
  }
  app_->RunFrame();
}

void ScenarioContext::BeginCommand() {
  commandBegan_ = backend().Now();
  commandRanFrames_ = false;
}

int ScenarioContext::FramesFor(double seconds) {
  std::optional<int> frames = scenario::FramesIn(seconds, backend().frameTime());
  if (!frames) {
    int most = static_cast<int>(INT_MAX * backend().frameTime());
    throw ScenarioError("more time than a script can run at once (at most " + std::to_string(most) + " s)");
  }
  return *frames;
}

DateTime ScenarioContext::WallClockMovedBy(double seconds) {
  // Checked before adding, so that the microseconds cannot overflow.
  constexpr double kTenThousandYears = 1e4 * 366 * 86400;
  const ScenarioError outside("the wall clock would leave the years 0001 to 9999");
  // Written as a negated "less than" so that NaN is refused too.
  if (!(std::fabs(seconds) < kTenThousandYears)) throw outside;
  DateTime moved = backend().WallNow().AddSeconds(seconds);
  if (moved.year() < 1 || moved.year() > 9999) throw outside;
  return moved;
}

void ScenarioContext::Restart(double seconds) {
  // Worked out before the shutdown: it reads the old game's clock, and if it throws, that game is
  // still running.
  DateTime wall = WallClockMovedBy(seconds);
  app_->Shutdown();
  app_.reset();
  app_ = start_(wall);
  // A fresh run starts its clock again.
  commandBegan_ = lastFramesBegan_ = 0;
}

GameObject* ScenarioContext::Object(const std::string& path) {
  GameObject* object = GameObject::Find(path);
  if (!object) throw ScenarioError("no object at " + path);
  return object;
}

void ScenarioContext::Fail(const std::string& message) {
  ++failures_;
  out_ << "line " << line_ << ": FAILED: " << message << "\n";
}

}  // namespace engine
