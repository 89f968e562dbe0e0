/*
 * Derives a rectangle and its local position from anchors, pivot, anchored position and size
 * delta. Nothing derived is stored: rect() climbs the chain of RectTransform parents on every
 * call, while RectIn and LocalMatrixIn start from a parent rectangle the caller already has.
 * Without a RectTransform parent the anchor span is zero, so the size is the size delta alone.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/io/ComponentRegistry.h"

namespace engine {

void RectTransform::Reflect(FieldSet<RectTransform>& f) {
  f.Setter("anchorMin", &RectTransform::anchorMin)
      .Setter("anchorMax", &RectTransform::anchorMax)
      .Setter("pivot", &RectTransform::pivot)
      .Setter("anchoredPosition", &RectTransform::anchoredPosition)
      .Setter("sizeDelta", &RectTransform::sizeDelta)
      .Setter("size", &RectTransform::SetSize)
      .Setter("rotation", &RectTransform::localEulerAngles)
      .Setter("scale", &RectTransform::localScale);
}

ENGINE_REGISTER_COMPONENT(RectTransform);

const RectTransform* RectTransform::parentRect() const {
  GameObject* p = gameObject()->parent();
  return p ? dynamic_cast<const RectTransform*>(p->transform()) : nullptr;
}

Rect RectTransform::parentRectOrZero() const {
  const RectTransform* p = parentRect();
  return p ? p->rect() : Rect{};
}

void RectTransform::SetSize(Vec2 size) {
  Rect pr = parentRectOrZero();
  Vec2 span = Vec2::Scale(pr.size(), anchorMax_ - anchorMin_);
  // With anchors 0 and 1 in a parent 300 wide, a size of 280 stores -20. The span is measured now,
  // so the size changes again when the parent or the anchors do.
  sizeDelta_ = size - span;
}

Rect RectTransform::rect() const { return RectIn(parentRectOrZero()); }

Rect RectTransform::RectIn(const Rect& pr) const {
  Vec2 size = Vec2::Scale(pr.size(), anchorMax_ - anchorMin_) + sizeDelta_;
  // The pivot is the origin: a width of 100 with pivot 0.5 runs from -50 to 50.
  return {-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
}

namespace {
Vec2 PivotInParent(const Rect& pr, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition) {
  Vec2 aMin = pr.min() + Vec2::Scale(pr.size(), anchorMin);
  Vec2 aMax = pr.min() + Vec2::Scale(pr.size(), anchorMax);
  // The pivot also picks the reference point between the anchors. In a parent from -100 to 100
  // with anchors 0 and 1, pivot 0.5 gives 0 and pivot 0 gives -100, before the anchored position
  // is added.
  return aMin + Vec2::Scale(aMax - aMin, pivot) + anchoredPosition;
}
}  // namespace

Matrix4x4 RectTransform::LocalMatrixIn(const Rect& pr) const {
  Vec2 pos = PivotInParent(pr, anchorMin_, anchorMax_, pivot_, anchoredPosition_);
  return Matrix4x4::TRS({pos.x, pos.y, z_}, localEulerAngles(), localScale());
}

Vec3 RectTransform::localPosition() const {
  const RectTransform* p = parentRect();
  if (!p) return Transform::localPosition();
  Vec2 pos = PivotInParent(p->rect(), anchorMin_, anchorMax_, pivot_, anchoredPosition_);
  return {pos.x, pos.y, z_};
}

void RectTransform::localPosition(Vec3 target) {
  const RectTransform* p = parentRect();
  if (!p) {
    Transform::localPosition(target);
    return;
  }
  Vec3 now = localPosition();
  // Only the difference is added, so the anchors and the pivot stay as they are: from 10 to a
  // target of 25 the anchored position grows by 15.
  anchoredPosition_ += Vec2{target.x - now.x, target.y - now.y};
  z_ = target.z;
}

Matrix4x4 RectTransform::localMatrix() const {
  return Matrix4x4::TRS(localPosition(), localEulerAngles(), localScale());
}

RectTransform* RectTransform::Ensure(GameObject& object) {
  if (auto* rt = dynamic_cast<RectTransform*>(object.transform())) return rt;
  return object.AddComponent<RectTransform>();
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
  Rect r = rect();
  Matrix4x4 m = localToWorldMatrix();
  out[0] = m.MultiplyPoint({r.x, r.y, 0});
  out[1] = m.MultiplyPoint({r.x, r.yMax(), 0});
  out[2] = m.MultiplyPoint({r.xMax(), r.yMax(), 0});
  out[3] = m.MultiplyPoint({r.xMax(), r.y, 0});
}

}  // namespace engine
