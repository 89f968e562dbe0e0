#pragma once
#include <cstdint>
#include <functional>

namespace engine {

// What a suspended routine waits for; filled in by the wait awaitables.
struct WaitRequest {
  enum class Kind { NextFrame, EndOfFrame, FixedStep, ScaledSeconds, RealSeconds, Predicate, Signal };
  Kind kind = Kind::NextFrame;
  double seconds = 0;
  std::function<bool()> predicate;
};

}  // namespace engine
