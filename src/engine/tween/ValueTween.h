#pragma once
#include <functional>
#include <utility>

#include "engine/tween/TweenState.h"

namespace engine {

// A tween of one value of its owner from wherever the value stands when the tween
// first runs (or from a fixed start) to an end value. The getter and setter reach
// the owner only while it lives.
template <class T>
class ValueTween final : public TweenState {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;
  using Lerp = T (*)(const T& from, const T& to, float t);

  ValueTween(Ref<Object> owner, Getter get, Setter set, T end, double duration, Lerp lerp)
      : TweenState(std::move(owner), duration, Ease::OutQuad),
        get_(std::move(get)),
        set_(std::move(set)),
        end_(end),
        lerp_(lerp) {}

 protected:
  void Render(double ratio, bool /*forward*/, bool /*events*/) override {
    if (!OwnerAlive()) return;
    if (!hasStart_) {
      start_ = get_();
      hasStart_ = true;
    }
    // The end is written exactly, so a rotation lands on its angle, not 360° off.
    set_(ratio >= 1 ? end_ : lerp_(start_, end_, EvaluateEase(ease(), static_cast<float>(ratio))));
  }

 private:
  Getter get_;
  Setter set_;
  T start_{};
  T end_;
  Lerp lerp_;
  bool hasStart_ = false;
};

}  // namespace engine
