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

void ScenarioContext::RunFrames(int frames) {
  if (!commandRanFrames_ && frames > 0) {
    commandRanFrames_ = true;
    lastFramesBegan_ = commandBegan_;
  }
  for (int i = 0; i < frames && !app_->quitRequested(); ++i) app_->RunFrame();
}

void ScenarioContext::BeginCommand() {
  commandBegan_ = backend().Now();
  commandRanFrames_ = false;
}

void ScenarioContext::RunSeconds(double seconds) { RunFrames(FramesFor(seconds)); }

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
  if (!(std::fabs(seconds) < kTenThousandYears)) throw outside;
  DateTime moved = backend().WallNow().AddSeconds(seconds);
  if (moved.year() < 1 || moved.year() > 9999) throw outside;
  return moved;
}

void ScenarioContext::Restart(double seconds) {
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
