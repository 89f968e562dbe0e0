#pragma once
#include "engine/core/Vec2.h"

namespace engine {

// What a backend reports between two frames. Positions are reference pixels
// (origin top left); mouse buttons come as pointer 0.
struct InputEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, BackKey, Focus, QuitRequest };
  Type type = Type::PointerDown;
  int pointerId = 0;
  Vec2 position;
  bool focus = true;
};

}  // namespace engine
