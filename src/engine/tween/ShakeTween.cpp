/*
 * Moves a target's anchored position along random offsets that are planned once, on the first
 * render that finds the target alive. Later renders only interpolate between the stored points, so
 * replays reuse the same offsets and resting point. An empty points_ is the sign that planning is
 * still due.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
constexpr float kDegrees = 3.14159265358979f / 180.f;
}

ShakeTween::ShakeTween(RectTransform* target, double duration, ShakeDef def)
    : TweenState(Ref<Object>(target), duration, Ease::Linear), target_(target), def_(def) {
  def_.randomness = std::clamp(def_.randomness, 0.f, 180.f);
}

void ShakeTween::Plan() {
  rest_ = target_->anchoredPosition();
  // Vibrato 10 over 0.5 s gives 5 runs: four offsets, fading through 1, 0.75, 0.5 and 0.25 of the
  // strength, then rest.
  const int count = std::max(2, static_cast<int>(def_.vibrato * duration()));
  points_.clear();
  float angle = Random::Range(0, 360);
  for (int i = 0; i + 1 < count; ++i) {
    const float fade = def_.fadeOut ? static_cast<float>(count - 1 - i) / static_cast<float>(count - 1) : 1.f;
    const float length = def_.strength * fade;
    points_.emplace_back(std::cos(angle * kDegrees) * length, std::sin(angle * kDegrees) * length);
    // Each run turns back the way it came, give or take the randomness.
    angle += 180 + Random::Range(-def_.randomness, def_.randomness);
  }
  points_.emplace_back(0.f, 0.f);
}

Vec2 ShakeTween::OffsetAt(float progress) const {
  // With 5 points, progress 0.5 gives x = 2.5, halfway from points_[1] to points_[2]. At progress
  // 1 the index is clamped to 4 and the fraction is 1.
  const float x = progress * static_cast<float>(points_.size());
  const int k = std::clamp(static_cast<int>(x), 0, static_cast<int>(points_.size()) - 1);
  const Vec2 from = k == 0 ? Vec2{} : points_[k - 1];
  return Vec2::Lerp(from, points_[k], std::clamp(x - static_cast<float>(k), 0.f, 1.f));
}

void ShakeTween::Render(double ratio, bool /*forward*/, bool /*events*/) {
  RectTransform* target = target_.get();
  if (!target) return;
  if (points_.empty()) Plan();
  Vec2 p = rest_ + OffsetAt(EvaluateEase(ease(), static_cast<float>(ratio)));
  // Pins both ends to the resting point whatever the ease returns; snapping still rounds it
  // afterwards.
  if (ratio >= 1 || ratio <= 0) p = rest_;
  if (def_.snapping) p = {std::round(p.x), std::round(p.y)};
  target->anchoredPosition(p);
}

}  // namespace engine
