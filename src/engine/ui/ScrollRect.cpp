/*
 * Scrolls the content by changing its anchored y. While a drag lasts, the handlers place the
 * content from where the drag began and LateUpdate measures its speed; afterwards LateUpdate
 * carries it on with that speed or springs it back. Both ask Offset how far a position is out of
 * bounds, which compares content and view in the viewport's space. A new press or a jump to a
 * normalized position sets the speed to zero.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/io/ComponentRegistry.h"

namespace engine {

template <>
struct EnumNames<ScrollRect::MovementType> {
  static constexpr std::pair<const char*, ScrollRect::MovementType> values[] = {
      {"Unrestricted", ScrollRect::MovementType::Unrestricted},
      {"Elastic", ScrollRect::MovementType::Elastic},
      {"Clamped", ScrollRect::MovementType::Clamped}};
};

void ScrollRect::Reflect(FieldSet<ScrollRect>& f) {
  f.Setter("content", &ScrollRect::content)
      .Setter("viewport", &ScrollRect::viewport)
      .Setter("vertical", &ScrollRect::vertical)
      .Setter("movementType", &ScrollRect::movementType)
      .Setter("inertia", &ScrollRect::inertia)
      .Setter("decelerationRate", &ScrollRect::decelerationRate)
      .Setter("elasticity", &ScrollRect::elasticity);
}

ENGINE_REGISTER_COMPONENT(ScrollRect);

namespace {

// Stretch past an end: the further it goes, the less it follows.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result stays below the view size however far the pull goes: in a view of 100, a pull of
  // 100 gives 1 - 1/1.55, about 35.
  float k = 1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1);
  return k * viewSize * (overStretching < 0 ? -1.f : 1.f);
}

// A critically damped spring towards `target` (the usual game smoothing).
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  // A cheap approximation of exp(-x), the spring's decay over this step.
  float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * e;
  float out = target + (change + temp) * e;
  // A step that would pass the target ends on it with no speed left, so the spring does not swing
  // to and fro.
  if ((target - current > 0) == (out > target)) {
    out = target;
    speed = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}

}  // namespace

RectTransform* ScrollRect::viewport() const {
  // Without a viewport of its own to use, the scroll rect's own rectangle serves as the view.
  if (RectTransform* v = viewport_.get()) return v;
  return dynamic_cast<RectTransform*>(transform());
}

ScrollRect::Bounds ScrollRect::VerticalBounds() const {
  Bounds b;
  RectTransform* view = viewport();
  RectTransform* content = content_.get();
  if (!view || !content) return b;
  Rect vr = view->rect();
  Rect cr = content->RectIn(vr);
  // The y translation, which is the height of the content's pivot in the viewport's space.
  float y = content->LocalMatrixIn(vr).at(1, 3);
  b.viewMin = vr.y;
  b.viewMax = vr.yMax();
  b.contentMax = y + cr.yMax();
  // Content shorter than the view rests at its top.
  b.contentMin = b.contentMax - std::max(cr.height, vr.height);
  return b;
}

float ScrollRect::Offset(float delta) const {
  if (movementType_ == MovementType::Unrestricted) return 0;
  Bounds b = VerticalBounds();
  // The result is a signed move. A view top at 50 with the content's top at 30 gives 20, upwards;
  // a view bottom at -50 with the content's bottom at -40 gives -10, downwards. The small
  // tolerance ignores rounding.
  float top = b.viewMax - (b.contentMax + delta);
  float bottom = b.viewMin - (b.contentMin + delta);
  if (top > 0.001f) return top;
  if (bottom < -0.001f) return bottom;
  return 0;
}

void ScrollRect::SetContentY(float y) {
  RectTransform* c = content_.get();
  if (!c) return;
  Vec2 p = c->anchoredPosition();
  c->anchoredPosition({p.x, y});
}

float ScrollRect::verticalNormalizedPosition() const {
  Bounds b = VerticalBounds();
  float range = (b.contentMax - b.contentMin) - (b.viewMax - b.viewMin);
  if (range <= 0) return 1;
  // Content 300 high in a view of 100 has a range of 200; with 50 hidden below the view this gives
  // 0.25. Content that fits the view has no range and reports 1.
  return std::clamp((b.viewMin - b.contentMin) / range, 0.f, 1.f);
}

void ScrollRect::verticalNormalizedPosition(float value) {
  RectTransform* c = content_.get();
  if (!c) return;
  Bounds b = VerticalBounds();
  float range = (b.contentMax - b.contentMin) - (b.viewMax - b.viewMin);
  if (range <= 0) return;
  // The getter solved for the content's bottom: 0.25 of a range of 200 puts it 50 below the
  // view's.
  float want = b.viewMin - std::clamp(value, 0.f, 1.f) * range;
  SetContentY(c->anchoredPosition().y + (want - b.contentMin));
  velocity_ = 0;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = 0; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (!vertical_ || !content_) return;
  dragging_ = true;
  velocity_ = 0;
  // OnDrag works from these start values rather than step by step, so the damping of a stretch
  // does not add up from one event to the next.
  pointerStartY_ = data.position.y;
  contentStartY_ = content_->anchoredPosition().y;
  prevContentY_ = contentStartY_;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || !content_) return;
  // Screen y grows downwards, canvas y upwards.
  float now = content_->anchoredPosition().y;
  float y = contentStartY_ - (data.position.y - pointerStartY_);
  float offset = Offset(y - now);
  y += offset;
  if (movementType_ == MovementType::Elastic && offset != 0) {
    Bounds b = VerticalBounds();
    // The offset has already put the content back at the end, and this lets it out again by the
    // damped amount. Clamped movement skips it and stays at the end.
    y -= RubberDelta(offset, b.viewMax - b.viewMin);
  }
  SetContentY(y);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
  RectTransform* c = content_.get();
  if (!c) return;
  float dt = Time::unscaledDeltaTime();
  float y = c->anchoredPosition().y;
  float offset = Offset(0);
  if (!dragging_ && dt > 0) {
    if (offset != 0 && movementType_ == MovementType::Elastic) {
      float speed = velocity_;
      y = SmoothDamp(y, y + offset, speed, elasticity_, dt);
      velocity_ = std::fabs(speed) < 1 ? 0 : speed;
    } else if (inertia_) {
      // The rate is the share of speed left after one second, whatever the frame rate: at 0.135, a
      // speed of 1000 falls to 135.
      velocity_ *= std::pow(decelerationRate_, dt);
      if (std::fabs(velocity_) < 1) velocity_ = 0;
      y += velocity_ * dt;
    } else {
      velocity_ = 0;
    }
    // Offset measures from where the content still is, since y has not been written yet, so it
    // gets the planned move as its delta.
    if (movementType_ == MovementType::Clamped) y += Offset(y - c->anchoredPosition().y);
    SetContentY(y);
  }
  if (dragging_ && inertia_ && dt > 0) {
    float v = (y - prevContentY_) / dt;
    // Blends towards the latest speed to even out jerky input: a frame of 0.02 s goes a fifth of
    // the way, and the cap keeps a long frame from overshooting.
    velocity_ += (v - velocity_) * std::min(1.f, dt * 10);
  }
  prevContentY_ = y;
}

}  // namespace engine
