/*
 * Runs a headless application frame by frame for a test. The single-event methods only queue input
 * on the backend, so the test must run frames itself, while taps and drags go through Play, which
 * runs one frame per event. The log sink and the settings store are global, so the constructor
 * sets them up before the application exists and the destructor releases them after it is gone.
 */
#include "support/Harness.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/SceneManager.h"
#include "engine/scenario/FingerInput.h"
#include "engine/scenario/ScenarioDriver.h"
#include "engine/ui/EventSystem.h"

namespace testing_support {

Harness::Harness(std::string assetsDir) : Harness(std::vector<std::string>{std::move(assetsDir)}) {}

std::vector<std::string> Harness::GameAssets() { return {TOWERPOP_SOURCE_ASSETS, TOWERPOP_GENERATED_ASSETS}; }

Harness::Harness(std::vector<std::string> assetsDirs) {
  engine::Log::ResetOnce();
  engine::Log::SetSink([this](engine::LogLevel, const std::string& line) { log_.push_back(line); });
  engine::PlayerPrefs::OpenInMemory();  // every scene test starts from a fresh install
  auto backend = std::make_unique<engine::HeadlessBackend>();
  // Ownership moves into the application on the next statement, so this raw pointer is valid only
  // as long as app_ is.
  backend_ = backend.get();
  app_ = std::make_unique<engine::Application>(std::move(backend),
                                               engine::ApplicationConfig{std::move(assetsDirs), "", 60});
}

Harness::~Harness() {
  // The application goes first: the sink writes into log_ through `this`, so lines logged during
  // shutdown still have somewhere to land.
  app_.reset();
  engine::PlayerPrefs::Close();
  engine::Log::SetSink({});
}

void Harness::Frames(int n) {
  for (int i = 0; i < n; ++i) app_->RunFrame();
}

// Rounds up to whole frames. The 1e-9 stops a rounding error from adding a frame: at 1/60 s, 0.5 s
// is 30 frames and 0.51 s (30.6) is 31.
void Harness::Seconds(double s) { Frames(static_cast<int>(std::ceil(s / backend_->frameTime() - 1e-9))); }

void Harness::LoadScene(const std::string& name) { engine::SceneManager::LoadNow(name); }

void Harness::Focus(bool focused) {
  engine::InputEvent e;
  e.type = engine::InputEvent::Type::Focus;
  e.focus = focused;
  backend_->Queue(e);
}

void Harness::BackKey() {
  engine::InputEvent e;
  e.type = engine::InputEvent::Type::BackKey;
  backend_->Queue(e);
}

void Harness::PointerDown(float x, float y, int id) {
  backend_->Queue({engine::InputEvent::Type::PointerDown, id, {x, y}, true});
}

void Harness::PointerUp(float x, float y, int id) {
  backend_->Queue({engine::InputEvent::Type::PointerUp, id, {x, y}, true});
}

void Harness::PointerMove(float x, float y, int id) {
  backend_->Queue({engine::InputEvent::Type::PointerMove, id, {x, y}, true});
}

bool Harness::Tap(const std::string& objectPath) {
  engine::GameObject* object = engine::GameObject::Find(objectPath);
  // A missing object and one without a screen centre both end up as an empty value and fail the
  // same way.
  auto centre = object ? engine::EventSystem::ScreenCenterOf(*object) : std::nullopt;
  if (!centre) {
    engine::Log::Error("Tap: ", objectPath, " is not on screen");
    return false;
  }
  TapAt(*centre);
  return true;
}

void Harness::TapAt(engine::Vec2 p) { Play(engine::FingerInput::Tap(p)); }

void Harness::Drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
  // Falls back to a single move when the duration gives no frame count.
  int moves = engine::scenario::FramesIn(seconds, backend_->frameTime()).value_or(1);
  Play(engine::FingerInput::Drag(from, to, moves));
}

void Harness::Play(const std::vector<engine::InputEvent>& gesture) {
  for (const engine::InputEvent& event : gesture) {
    backend_->Queue(event);
    Frames(1);
  }
}

bool Harness::LogContains(const std::string& text) const {
  for (const auto& line : log_)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace testing_support
