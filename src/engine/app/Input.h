#pragma once
#include <vector>

#include "engine/app/Touch.h"
#include "engine/backend/InputEvent.h"

namespace engine {

// Input state of the current frame, built from the backend's events at its start.
class Input {
 public:
  static bool backKeyDown();  // the back key (Escape) went down in this frame
  // Marks this frame's back key as handled, so that no one else acts on it.
  static void UseBackKey();
  static bool backKeyUsed();
  static int touchCount();
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  // Pointer events of this frame in arrival order, for the press dispatcher.
  static const std::vector<InputEvent>& pointerEvents();

  Input();
  ~Input();
  static Input& Current();
  void BeginFrame(const std::vector<InputEvent>& events);

 private:
  bool backKeyDown_ = false;
  bool backKeyUsed_ = false;
  std::vector<Touch> touches_;
  std::vector<InputEvent> pointerEvents_;
  std::vector<int> endNextFrame_;
  Input* previous_ = nullptr;
};

}  // namespace engine
