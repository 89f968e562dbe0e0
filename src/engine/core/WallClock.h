#pragma once
#include <functional>

#include "engine/core/DateTime.h"

namespace engine {

// The local date and time as the game sees it. The window build reads the host's
// clock; headless runs and tests install a source that moves with simulated time.
class WallClock {
 public:
  using Source = std::function<DateTime()>;
  static DateTime Now();
  static void SetSource(Source source);  // empty: the host's clock
};

}  // namespace engine
