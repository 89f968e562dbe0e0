/*
 * Evaluates easing curves as stateless functions of clamped progress. Many are derived from one
 * base shape: an "out" curve as 1 - in(1 - t), and most in-out curves by joining two halves in
 * InOut. Bounce goes the other way, with its "out" curve as the base.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;
// Sets how far the Back curves overshoot: InBack dips to about -0.1 near t = 0.42.
constexpr float kBack = 1.70158f;
// InOut halves the curve's height, so a larger constant is needed to keep the dip at about 0.1.
constexpr float kBackInOut = kBack * 1.525f;

// An in-out curve from its "in" half: the first half eases in, the second out.
template <class In>
float InOut(float t, In in) {
  // With a square as `in`, t = 0.75 gives in(0.5) = 0.25, so the result is 1 - 0.125 = 0.875.
  return t < 0.5f ? in(t * 2) * 0.5f : 1 - in((1 - t) * 2) * 0.5f;
}

float Power(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

float OutBounce(float t) {
  // n is d squared, so the first parabola reaches exactly 1 at t = 1/d. The later ones are shifted
  // to start and end at 1, with low points of 0.75, 0.9375 and 0.984375.
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InElastic(float t) {
  // The ends are returned outright because the formula leaves a small remainder at 0.
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  return -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}

float InPower(Ease ease, float t) {
  switch (ease) {
    case Ease::InQuad:
    case Ease::OutQuad:
    case Ease::InOutQuad:
      return Power(t, 2);
    case Ease::InCubic:
    case Ease::OutCubic:
    case Ease::InOutCubic:
      return Power(t, 3);
    case Ease::InQuart:
    case Ease::OutQuart:
    case Ease::InOutQuart:
      return Power(t, 4);
    // EvaluateEase calls this for the power curves alone, so what is left here is the Quint
    // family.
    default:
      return Power(t, 5);
  }
}
}  // namespace

float EvaluateEase(Ease ease, float t) {
  // The Circ curves rely on this clamp too: beyond 1 their square roots would get a negative
  // argument.
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  auto power = [ease](float x) { return InPower(ease, x); };
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
    case Ease::InCubic:
    case Ease::InQuart:
    case Ease::InQuint:
      return power(t);
    case Ease::OutQuad:
    case Ease::OutCubic:
    case Ease::OutQuart:
    case Ease::OutQuint:
      return 1 - power(1 - t);
    case Ease::InOutQuad:
    case Ease::InOutCubic:
    case Ease::InOutQuart:
    case Ease::InOutQuint:
      return InOut(t, power);
    case Ease::InExpo:
      // The power is still about 0.001 at t = 0, so the start is pinned to 0.
      return t <= 0 ? 0 : std::pow(2.f, 10 * t - 10);
    case Ease::OutExpo:
      return t >= 1 ? 1 : 1 - std::pow(2.f, -10 * t);
    case Ease::InOutExpo:
      return InOut(t, [](float x) { return x <= 0 ? 0 : std::pow(2.f, 10 * x - 10); });
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return InOut(t, [](float x) { return 1 - std::sqrt(1 - x * x); });
    case Ease::InBack:
      return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
      const float u = t - 1;
      return 1 + u * u * ((kBack + 1) * u + kBack);
    }
    case Ease::InOutBack:
      return InOut(t, [](float x) { return x * x * ((kBackInOut + 1) * x - kBackInOut); });
    case Ease::InElastic:
      return InElastic(t);
    case Ease::OutElastic:
      return 1 - InElastic(1 - t);
    case Ease::InOutElastic:
      return InOut(t, InElastic);
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(t, [](float x) { return 1 - OutBounce(1 - x); });
  }
  return t;
}

}  // namespace engine
