#pragma once
#include <vector>

#include "engine/backend/InputEvent.h"
#include "engine/core/Vec2.h"

namespace engine {

// A finger on the screen as scripts and scene tests play it: a gesture is its events
// in order, each delivered in a frame of its own. A tap goes down in one frame and up
// in the next; a drag goes down, moves evenly over `moves` frames and lets go.
class FingerInput {
 public:
  static std::vector<InputEvent> Tap(Vec2 at);
  static std::vector<InputEvent> Drag(Vec2 from, Vec2 to, int moves);
};

}  // namespace engine
