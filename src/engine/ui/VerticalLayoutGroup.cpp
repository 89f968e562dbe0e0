/*
 * Stacks an object's active child rectangles downwards by rewriting their anchors, size and
 * position on each run. Arrange moves a cursor from the top padding past each child and gap, and
 * with fitHeight_ the final cursor sets the object's own height.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/io/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

template <>
struct EnumNames<VerticalLayoutGroup::Alignment> {
  static constexpr std::pair<const char*, VerticalLayoutGroup::Alignment> values[] = {
      {"Left", VerticalLayoutGroup::Alignment::Left},
      {"Center", VerticalLayoutGroup::Alignment::Center},
      {"Right", VerticalLayoutGroup::Alignment::Right}};
};

void VerticalLayoutGroup::Reflect(FieldSet<VerticalLayoutGroup>& f) {
  f.Setter("spacing", &VerticalLayoutGroup::spacing)
      .Setter("paddingLeft", &VerticalLayoutGroup::paddingLeft)
      .Setter("paddingRight", &VerticalLayoutGroup::paddingRight)
      .Setter("paddingTop", &VerticalLayoutGroup::paddingTop)
      .Setter("paddingBottom", &VerticalLayoutGroup::paddingBottom)
      .Setter("childControlWidth", &VerticalLayoutGroup::childControlWidth)
      .Setter("childAlignment", &VerticalLayoutGroup::childAlignment)
      .Setter("fitHeight", &VerticalLayoutGroup::fitHeight);
}

ENGINE_REGISTER_COMPONENT(VerticalLayoutGroup);

void VerticalLayoutGroup::Arrange() {
  auto* self = dynamic_cast<RectTransform*>(transform());
  if (!self) return;
  const float left = padding_[0], right = padding_[1], top = padding_[2], bottom = padding_[3];
  const Rect own = self->rect();
  float cursor = top;
  bool first = true;
  for (int i = 0; i < gameObject()->childCount(); ++i) {
    GameObject* child = gameObject()->child(i);
    auto* rt = child->activeSelf() ? dynamic_cast<RectTransform*>(child->transform()) : nullptr;
    if (!rt) continue;
    if (!first) cursor += spacing_;
    first = false;
    // Read before the anchors change: a sizeDelta of 10 stretched over a parent 200 high is 210.
    // Afterwards the child hangs from the top edge, where sizeDelta alone is its height, so the
    // next run reads the same value.
    const float h = rt->sizeDelta().y + own.height * (rt->anchorMax().y - rt->anchorMin().y);
    const Vec2 pivot = rt->pivot();
    float x = 0;
    if (childControlWidth_) {
      rt->anchorMin({0, 1});
      rt->anchorMax({1, 1});
      rt->sizeDelta({-(left + right), h});
      // Shifts the pivot for uneven padding: left 10, right 30 and pivot 0.5 give 10 - 20 = -10.
      x = left - (left + right) * pivot.x;
    } else {
      // Taken before the anchors move, as the width depends on them.
      const float w = rt->rect().width;
      const float ax = childAlignment_ == Alignment::Left ? 0.f : childAlignment_ == Alignment::Center ? 0.5f : 1.f;
      rt->anchorMin({ax, 1});
      rt->anchorMax({ax, 1});
      rt->sizeDelta({w, h});
      x = childAlignment_ == Alignment::Left     ? left + w * pivot.x
          : childAlignment_ == Alignment::Center ? (left - right) / 2 + w * (pivot.x - 0.5f)
                                                 : -right - w * (1 - pivot.x);
    }
    // Down is negative: cursor 20, height 40 and pivot 0.5 give -40.
    rt->anchoredPosition({x, -(cursor + (1 - pivot.y) * h)});
    cursor += h;
  }
  if (fitHeight_) {
    // The part of the height that comes from the anchors: height 300 with sizeDelta 50 leaves 250,
    // so a list of 400 needs a sizeDelta of 150.
    const float span = self->rect().height - self->sizeDelta().y;
    self->sizeDelta({self->sizeDelta().x, cursor + bottom - span});
  }
}

}  // namespace engine
