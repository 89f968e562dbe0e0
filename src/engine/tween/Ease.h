#pragma once

namespace engine {

// Easing curves: each maps linear progress 0..1 to eased progress, 0 to 0 and 1 to
// 1 (Back and Elastic overshoot in between). OutQuad is the default of value tweens.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Eased progress at `t`, which is clamped to 0..1 first.
float EvaluateEase(Ease ease, float t);

}  // namespace engine
