#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/TweenState.h"

namespace engine {

// Advances every top-level tween of one world, once a frame in FramePhase::Tweens,
// in the order they were made; a tween made during that phase (in a callback)
// takes its first step in the next frame. A tween whose owner is gone is killed
// there before it can write. Each world has its own manager, made with it.
class TweenManager {
 public:
  TweenManager() = default;
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The manager of the running world.
  static TweenManager& Current();

  const std::shared_ptr<TweenState>& Add(std::shared_ptr<TweenState> tween);
  void Update();
  // Top-level tweens not yet killed.
  std::size_t count() const;

 private:
  void Step(TweenState& tween, double scaled, double real);

  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine
