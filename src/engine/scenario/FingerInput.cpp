#include "engine/scenario/FingerInput.h"

#include <algorithm>
#include <climits>

#include "engine/scenario/ScenarioDriver.h"

namespace engine {

void FingerInput::Queue(InputEvent::Type type, Vec2 at) { backend_.Queue({type, 0, at, true}); }

void FingerInput::Tap(Vec2 at) {
  Queue(InputEvent::Type::PointerDown, at);
  runFrames_(1);
  Queue(InputEvent::Type::PointerUp, at);
  runFrames_(1);
}

void FingerInput::Drag(Vec2 from, Vec2 to, double seconds) {
  int steps = std::max(1, scenario::FramesIn(seconds, backend_.frameTime()).value_or(INT_MAX));
  Queue(InputEvent::Type::PointerDown, from);
  runFrames_(1);
  for (int i = 1; i <= steps; ++i) {
    Queue(InputEvent::Type::PointerMove, Vec2::Lerp(from, to, static_cast<float>(i) / steps));
    runFrames_(1);
  }
  Queue(InputEvent::Type::PointerUp, to);
  runFrames_(1);
}

}  // namespace engine
