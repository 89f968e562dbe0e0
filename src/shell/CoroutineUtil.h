#pragma once
#include <functional>

#include "engine/routine/Routine.h"
#include "engine/routine/WaitForEndOfFrame.h"

// Frame and real-time waits for routines. Every frame wait shares one
// end-of-frame instruction.
class CoroutineUtil {
 public:
  // Waits `time` rendered frames: the first wait ends at the end of the frame in
  // which it began; 0 or less ends at once.
  static engine::Routine Wait(int time);
  // Waits `time` seconds of real time, whatever the time scale.
  static engine::Routine Wait(float time);
  static engine::Routine WaitOnBegin(int WaitFrame, std::function<void()> action);

  static const engine::WaitForEndOfFrame& EndOfFrame();
};
