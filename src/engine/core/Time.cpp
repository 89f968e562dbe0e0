/*
 * Advances the engine clock and answers the static queries from the most recently created Time.
 * Each frame calls BeginFrame, then BeginFixedStep and EndFixedStep around each step it asked for,
 * then EndFrame. Inside a fixed step, deltaTime and time switch to the fixed clock, while the
 * unscaled values stay those of the frame.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {
Time* current = nullptr;
}

// Clocks nest like a stack, so they must be destroyed in reverse order of creation.
Time::Time() : previous_(current) { current = this; }
Time::~Time() { current = previous_; }

Time& Time::Current() {
  if (!current) throw std::logic_error("no engine clock is running");
  return *current;
}

float Time::deltaTime() {
  const Time& t = Current();
  return static_cast<float>(t.inFixedStep_ ? t.fixedDelta_ : t.delta_);
}
float Time::unscaledDeltaTime() { return static_cast<float>(Current().unscaledDelta_); }
float Time::time() {
  const Time& t = Current();
  return static_cast<float>(t.inFixedStep_ ? t.fixedTime_ : t.time_);
}
float Time::unscaledTime() { return static_cast<float>(Current().unscaledTime_); }
float Time::realtimeSinceStartup() { return static_cast<float>(Current().realtime_); }
float Time::fixedDeltaTime() { return static_cast<float>(Current().fixedDelta_); }
// The lower bound keeps the divisions by fixedDelta_ in BeginFrame away from zero.
void Time::fixedDeltaTime(float seconds) { Current().fixedDelta_ = std::max(0.0001f, seconds); }
float Time::timeScale() { return static_cast<float>(Current().scale_); }
void Time::timeScale(float scale) { Current().scale_ = std::max(0.f, scale); }
std::int64_t Time::frameCount() { return Current().frameCount_; }

int Time::BeginFrame(double realNow) {
  // The clock starts at 0 with the app, so the first frame lasts as long as the
  // start-up took (capped like any other frame).
  unscaledDelta_ = std::clamp(realNow - lastReal_, 0.0, kMaxDelta);
  lastReal_ = realNow;
  realtime_ = realNow;
  delta_ = unscaledDelta_ * scale_;
  time_ += delta_;
  unscaledTime_ += unscaledDelta_;

  fixedAccumulator_ += delta_;
  // With the default step of 0.02 this is ceil(16.67) = 17 steps.
  const int maxSteps = static_cast<int>(std::ceil(kMaxDelta / fixedDelta_ - 1e-9));
  // A small epsilon keeps 0.02 + 0.02 + 0.02 from leaving 0.059999 in the bucket.
  int steps = static_cast<int>(std::floor(fixedAccumulator_ / fixedDelta_ + 1e-9));
  // A time scale above 1 can ask for more: at scale 3 a capped frame adds 1.0 s, or 50 steps, so
  // 17 run and the backlog is dropped.
  if (steps > maxSteps) {
    steps = maxSteps;
    fixedAccumulator_ = 0;
  } else {
    // The remainder carries over: 0.05 at a step of 0.02 runs two steps and leaves 0.01.
    fixedAccumulator_ = std::max(0.0, fixedAccumulator_ - steps * fixedDelta_);
  }
  return steps;
}

void Time::BeginFixedStep() {
  inFixedStep_ = true;
  fixedTime_ += fixedDelta_;
}

void Time::EndFixedStep() { inFixedStep_ = false; }

}  // namespace engine
