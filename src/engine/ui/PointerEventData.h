#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace engine {

class GameObject;

// One pointer's press as the handlers see it. Positions are screen space
// (reference pixels, origin top left, y down).
struct PointerEventData {
  int pointerId = 0;
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;                   // since the last event of this pointer
  Ref<GameObject> pressTarget;  // what the press went down on (UI element or collider)
  bool dragging = false;
  bool eligibleForClick = true;  // false once the press became a drag
};

}  // namespace engine
