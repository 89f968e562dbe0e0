#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/scenario/FingerInput.h"

namespace testing_support {

// A headless game for one test: frames of 1/60 s, no window, a log that the test
// can read, and an empty settings store in memory. Points the resources at
// `assetsDir` (the test fixtures by default).
class Harness {
 public:
  explicit Harness(std::string assetsDir = TOWERPOP_TEST_FIXTURES "/assets");
  explicit Harness(std::vector<std::string> assetsDirs);
  // The shipped assets and the sounds the build rendered, as the game sees them.
  static std::vector<std::string> GameAssets();
  ~Harness();

  engine::Application& app() { return *app_; }
  engine::World& world() { return app_->world(); }
  engine::HeadlessBackend& backend() { return *backend_; }

  void Frames(int n);
  void Seconds(double s);
  void LoadScene(const std::string& name);  // at once, as a start scene would
  void Focus(bool focused);
  void BackKey();
  void PointerDown(float x, float y, int id = 0);
  void PointerUp(float x, float y, int id = 0);
  void PointerMove(float x, float y, int id = 0);

  // Taps as a finger would, through the real raycast: down in one frame, up in the
  // next. Tap(path) aims at the object's screen centre, so a covered button does
  // not get the tap; it fails (logged, false) when the object is not on screen.
  bool Tap(const std::string& objectPath);
  void TapAt(engine::Vec2 screen);
  // Presses at `from`, moves evenly to `to` over `seconds` of frames, releases.
  void Drag(engine::Vec2 from, engine::Vec2 to, double seconds);

  const std::vector<std::string>& log() const { return log_; }
  bool LogContains(const std::string& text) const;
  void ClearLog() { log_.clear(); }

 private:
  // Each event of a gesture in a frame of its own.
  void Play(const std::vector<engine::InputEvent>& gesture);

  engine::HeadlessBackend* backend_ = nullptr;
  std::unique_ptr<engine::Application> app_;
  std::vector<std::string> log_;
};

}  // namespace testing_support
