#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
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
//
// A command does not run frames itself: it queues them, with the input they carry,
// and the run plays the queue after the command returns and before the next line, as
// many frames at a time as its caller asks for. A desktop run takes them all at once;
// a browser a few milliseconds' worth per animation frame, so that nothing blocks.
class ScenarioContext {
 public:
  using Start = std::function<std::unique_ptr<Application>(const DateTime& wallClock)>;

  ScenarioContext(Start start, std::ostream& out);
  ~ScenarioContext();

  Application& app() { return *app_; }
  HeadlessBackend& backend();
  std::ostream& out() { return out_; }

  // Queues frames of 1/60 s; they stop early if the game quits by itself.
  void QueueFrames(int frames);
  void QueueSeconds(double seconds);
  // Queues each event of a gesture with a frame of its own.
  void QueueGesture(const std::vector<InputEvent>& events);
  // Queues a look at the game once the frames queued before it have run; what it
  // queues runs next, before anything queued after it.
  void QueueStep(std::function<void()> step);
  bool hasQueued() const { return !queue_.empty(); }
  // Plays queued work until `frames` frames have run or nothing is left; the frames it
  // ran. A step's script error comes out of here.
  int PlayQueued(int frames);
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
  struct Queued {
    std::optional<InputEvent> event;  // delivered with the first of its frames
    int frames = 0;
    std::function<void()> step;  // instead of frames
  };
  void RunFrame();

  std::deque<Queued> queue_;
  std::map<std::string, std::string> variables_;
  int failures_ = 0;
  int line_ = 0;
  double commandBegan_ = 0, lastFramesBegan_ = 0;
  bool commandRanFrames_ = false;
};

}  // namespace engine
