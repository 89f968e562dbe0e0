/*
 * Turns a tap or a straight drag into an ordered list of pointer events.
 */
#include "engine/scenario/FingerInput.h"

#include <algorithm>

namespace engine {
namespace {
InputEvent Pointer(InputEvent::Type type, Vec2 at) { return {type, 0, at, true}; }
}  // namespace

std::vector<InputEvent> FingerInput::Tap(Vec2 at) {
  return {Pointer(InputEvent::Type::PointerDown, at), Pointer(InputEvent::Type::PointerUp, at)};
}

std::vector<InputEvent> FingerInput::Drag(Vec2 from, Vec2 to, int moves) {
  // A count below 1 still gives one move, straight to the target.
  moves = std::max(1, moves);
  std::vector<InputEvent> events{Pointer(InputEvent::Type::PointerDown, from)};
  // Starting at 1 skips the start point: 4 moves land at 0.25, 0.5, 0.75 and 1 of the way.
  for (int i = 1; i <= moves; ++i)
    events.push_back(Pointer(InputEvent::Type::PointerMove, Vec2::Lerp(from, to, static_cast<float>(i) / moves)));
  events.push_back(Pointer(InputEvent::Type::PointerUp, to));
  return events;
}

}  // namespace engine
