#pragma once
#include <cstdint>

namespace engine {

// Frame time. The static accessors read the running world's clock, as components
// expect; the world advances it once per frame and once per fixed step.
class Time {
 public:
  static float deltaTime();  // scaled; the fixed step inside FixedUpdate
  static float unscaledDeltaTime();
  static float time();  // scaled seconds since start-up
  static float unscaledTime();
  static float realtimeSinceStartup();
  static float fixedDeltaTime();
  static void fixedDeltaTime(float seconds);
  static float timeScale();
  static void timeScale(float scale);
  static std::int64_t frameCount();

  // Longest frame the clock accepts: a stall (a breakpoint, a suspended laptop)
  // counts as this much, so fixed-step work loses the rest of it.
  static constexpr double kMaxDelta = 1.0 / 3.0;

  Time();
  ~Time();
  static Time& Current();

  // Starts a frame whose real start time is `realNow` seconds; returns the number of
  // fixed steps this frame runs.
  int BeginFrame(double realNow);
  void BeginFixedStep();
  void EndFixedStep();
  void EndFrame() { ++frameCount_; }

  double timePrecise() const { return time_; }
  double realtimePrecise() const { return realtime_; }

 private:
  double time_ = 0, unscaledTime_ = 0, realtime_ = 0, lastReal_ = 0;
  double delta_ = 0, unscaledDelta_ = 0;
  double fixedDelta_ = 0.02, fixedAccumulator_ = 0, fixedTime_ = 0;
  double scale_ = 1;
  std::int64_t frameCount_ = 0;
  bool inFixedStep_ = false;
  Time* previous_ = nullptr;
};

}  // namespace engine
