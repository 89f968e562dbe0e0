#pragma once
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/tween/ShakeDef.h"
#include "engine/tween/TweenState.h"

namespace engine {

class RectTransform;

// Shakes an anchored position around the point where it rests when the shake
// first runs: straight runs between random offsets, evenly spaced in time, ending
// back at rest. The offsets are drawn from engine::Random at that first run.
class ShakeTween final : public TweenState {
 public:
  ShakeTween(RectTransform* target, double duration, ShakeDef def);

 protected:
  void Render(double ratio, bool forward, bool events) override;

 private:
  void Plan();
  Vec2 OffsetAt(float progress) const;

  Ref<RectTransform> target_;
  ShakeDef def_;
  Vec2 rest_;
  std::vector<Vec2> points_;  // the last one is the resting point itself
};

}  // namespace engine
