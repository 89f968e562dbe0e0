#include "engine/scenario/ScenarioContext.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

ScenarioContext::ScenarioContext(Start start, std::ostream& out) : start_(std::move(start)), out_(out) {
  app_ = start_(DateTime::HostNow());
}

ScenarioContext::~ScenarioContext() {
  if (app_) app_->Shutdown();
}

HeadlessBackend& ScenarioContext::backend() { return static_cast<HeadlessBackend&>(app_->backend()); }

void ScenarioContext::RunFrames(int frames) {
  for (int i = 0; i < frames && !app_->quitRequested(); ++i) app_->RunFrame();
}

void ScenarioContext::RunSeconds(double seconds) {
  RunFrames(static_cast<int>(std::ceil(seconds / backend().frameTime() - 1e-9)));
}

void ScenarioContext::Restart(double seconds) {
  DateTime wall = backend().WallNow().AddSeconds(seconds);
  app_->Shutdown();
  app_.reset();
  app_ = start_(wall);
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
