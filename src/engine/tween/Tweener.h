#pragma once
#include "engine/tween/TweenSettings.h"

namespace engine {

// A handle to a tween of one value (a position, a colour, a float through a
// setter, a shake); made by the functions of engine/tween/Tweens.h.
class Tweener : public TweenSettings<Tweener> {
 public:
  using TweenSettings::TweenSettings;
};

}  // namespace engine
