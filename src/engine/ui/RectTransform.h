#pragma once
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/core/Vec2.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class Outline;
class RectMask;

// A rectangle placed in its parent's rectangle by anchors (0..1 of the parent),
// a pivot (0..1 of itself), an anchored position and a size delta, in canvas
// pixels with y up. Its local position follows from those whenever the parent is a
// RectTransform too; otherwise it is stored as for a plain transform.
class RectTransform : public Transform {
 public:
  static void Reflect(FieldSet<RectTransform>& fields);

  Vec2 anchorMin() const { return anchorMin_; }
  void anchorMin(Vec2 v) { anchorMin_ = v; }
  Vec2 anchorMax() const { return anchorMax_; }
  void anchorMax(Vec2 v) { anchorMax_ = v; }
  Vec2 pivot() const { return pivot_; }
  void pivot(Vec2 v) { pivot_ = v; }
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  void anchoredPosition(Vec2 v) { anchoredPosition_ = v; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void sizeDelta(Vec2 v) { sizeDelta_ = v; }
  // Sets the size whatever the anchors: sizeDelta becomes size minus the anchor span.
  void SetSize(Vec2 size);

  // The rectangle in its own space, around the pivot.
  Rect rect() const;
  // The same given the parent's rectangle, and the local matrix that goes with it,
  // for walks down the tree that already know the parent.
  Rect RectIn(const Rect& parentRect) const;
  Matrix4x4 LocalMatrixIn(const Rect& parentRect) const;
  Vec3 localPosition() const override;
  void localPosition(Vec3 p) override;
  Matrix4x4 localMatrix() const override;
  // Corners in world (canvas) space: bottom left, top left, top right, bottom right.
  void GetWorldCorners(Vec3 out[4]) const;

  // The UI components on this object register here while enabled, so that a walk
  // over a canvas of hundreds of elements needs no search of component lists.
  struct Parts {
    Canvas* canvas = nullptr;
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    RectMask* mask = nullptr;
    Outline* outline = nullptr;
  };
  Parts& parts() { return parts_; }
  const Parts& parts() const { return parts_; }
  // The object's RectTransform, replacing a plain Transform (UI components need one).
  static RectTransform* Ensure(GameObject& object);

 private:
  const RectTransform* parentRect() const;
  Rect parentRectOrZero() const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_;
  Vec2 sizeDelta_{100, 100};
  float z_ = 0;
  Parts parts_;
};

}  // namespace engine
