/*
 * Turns a frame's events into touches that live across frames, plus back key flags and a pointer
 * event list that last one frame. BeginFrame has to run once per frame before anything reads them,
 * and the static getters read the newest Input, which gives way to the previous one when
 * destroyed.
 */
#include "engine/app/Input.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {
Input* current = nullptr;
}

Input::Input() : previous_(current) { current = this; }
Input::~Input() { current = previous_; }

Input& Input::Current() {
  if (!current) throw std::logic_error("no input is running");
  return *current;
}

bool Input::backKeyDown() { return Current().backKeyDown_; }
// Copies the key's state, so a call in a frame without the back key marks nothing.
void Input::UseBackKey() { Current().backKeyUsed_ = Current().backKeyDown_; }
bool Input::backKeyUsed() { return Current().backKeyUsed_; }
int Input::touchCount() { return static_cast<int>(Current().touches_.size()); }
// An index outside 0 to touchCount() - 1 throws std::out_of_range.
Touch Input::GetTouch(int index) { return Current().touches_.at(index); }
const std::vector<Touch>& Input::touches() { return Current().touches_; }
const std::vector<InputEvent>& Input::pointerEvents() { return Current().pointerEvents_; }

void Input::BeginFrame(const std::vector<InputEvent>& events) {
  backKeyDown_ = false;
  backKeyUsed_ = false;
  pointerEvents_.clear();
  // Ended touches are gone; the others stand still unless an event moves them.
  touches_.erase(
      std::remove_if(touches_.begin(), touches_.end(), [](const Touch& t) { return t.phase == TouchPhase::Ended; }),
      touches_.end());
  for (Touch& t : touches_) {
    bool endNow = std::find(endNextFrame_.begin(), endNextFrame_.end(), t.fingerId) != endNextFrame_.end();
    t.phase = endNow ? TouchPhase::Ended : TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  endNextFrame_.clear();
  for (const InputEvent& e : events) {
    if (e.type == InputEvent::Type::BackKey) backKeyDown_ = true;
    if (e.type != InputEvent::Type::PointerDown && e.type != InputEvent::Type::PointerMove &&
        e.type != InputEvent::Type::PointerUp)
      continue;
    pointerEvents_.push_back(e);
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.pointerId; });
    if (e.type == InputEvent::Type::PointerDown) {
      // A second press of a finger already down adds no touch, though it stays in pointerEvents_.
      if (it == touches_.end()) touches_.push_back({e.pointerId, e.position, {}, TouchPhase::Began});
      continue;
    }
    if (it == touches_.end()) continue;
    // Moves within one frame add up: from x 10 to 13 to 18 gives a delta of 8.
    it->deltaPosition = it->deltaPosition + (e.position - it->position);
    it->position = e.position;
    // Down and up in frame 1 reads as Began in frame 1, Ended in frame 2, and is gone in frame 3.
    if (e.type == InputEvent::Type::PointerUp && it->phase == TouchPhase::Began)
      endNextFrame_.push_back(it->fingerId);  // a tap inside one frame still shows as begun
    else if (e.type == InputEvent::Type::PointerUp) it->phase = TouchPhase::Ended;
    else if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
  }
}

}  // namespace engine
