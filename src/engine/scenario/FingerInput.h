#pragma once
#include <functional>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Vec2.h"

namespace engine {

// Plays a finger into a headless game frame by frame, as scripts and scene tests
// do: a tap goes down in one frame and up in the next; a drag moves evenly.
class FingerInput {
 public:
  FingerInput(HeadlessBackend& backend, std::function<void(int frames)> runFrames)
      : backend_(backend), runFrames_(std::move(runFrames)) {}

  void Tap(Vec2 at);
  void Drag(Vec2 from, Vec2 to, double seconds);

 private:
  void Queue(InputEvent::Type type, Vec2 at);

  HeadlessBackend& backend_;
  std::function<void(int)> runFrames_;
};

}  // namespace engine
