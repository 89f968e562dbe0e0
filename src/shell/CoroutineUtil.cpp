/*
 * Suspends routines by frames or by real time; the argument's type picks the unit, so Wait(3)
 * waits three frames and Wait(3.f) three seconds.
 */
#include "shell/CoroutineUtil.h"

#include "engine/routine/WaitForSecondsRealtime.h"

const engine::WaitForEndOfFrame& CoroutineUtil::EndOfFrame() {
  static const engine::WaitForEndOfFrame shared;
  return shared;
}

engine::Routine CoroutineUtil::Wait(int time) {
  for (int i = 0; i < time; ++i) co_await EndOfFrame();
}

engine::Routine CoroutineUtil::Wait(float time) { co_await engine::WaitForSecondsRealtime(time); }

engine::Routine CoroutineUtil::WaitOnBegin(int WaitFrame, std::function<void()> action) {
  co_await Wait(WaitFrame);
  if (action) action();
}
