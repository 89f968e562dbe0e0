#pragma once
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/DateTime.h"

namespace engine {

class GameObject;

// A script error (a bad command or argument): the run stops with exit code 2.
class ScenarioError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a scenario command works on: the running game and the script's state.
class ScenarioContext {
 public:
  using Start = std::function<std::unique_ptr<Application>(const DateTime& wallClock)>;

  ScenarioContext(Start start, std::ostream& out);
  ~ScenarioContext();

  Application& app() { return *app_; }
  HeadlessBackend& backend();
  std::ostream& out() { return out_; }

  // Runs frames of 1/60 s; stops early if the game quits by itself.
  void RunFrames(int frames);
  void RunSeconds(double seconds);
  // The frames of `seconds`, or a script error when there are more than an int
  // holds (about 414 days).
  int FramesFor(double seconds);
  // The wall clock moved by `seconds`, or a script error when it would leave the
  // years 0001 to 9999, which the game's stored times cannot spell.
  DateTime WallClockMovedBy(double seconds);
  // Quits as a player would and starts afresh on the same data, the wall clock
  // going on from where it stood, moved by `seconds`.
  void Restart(double seconds);
  bool quitByItself() const { return app_->quitRequested(); }

  // An object by path from a scene root, or a script error naming the path.
  GameObject* Object(const std::string& path);
  void Fail(const std::string& message);
  int failures() const { return failures_; }
  int line() const { return line_; }
  void line(int number) { line_ = number; }

  std::map<std::string, std::string>& variables() { return variables_; }

  // The simulated time at which the last command that ran frames began: what a
  // script line means by "just now" (a tap's sound plays inside the tap's frames).
  double lastFramesBegan() const { return lastFramesBegan_; }
  // The driver marks the start of each command.
  void BeginCommand();

 private:
  Start start_;
  std::ostream& out_;
  std::unique_ptr<Application> app_;
  std::map<std::string, std::string> variables_;
  int failures_ = 0;
  int line_ = 0;
  double commandBegan_ = 0, lastFramesBegan_ = 0;
  bool commandRanFrames_ = false;
};

}  // namespace engine
