/*
 * Stores an object's placement relative to its parent and derives world placement from it. The
 * local values are plain fields, while the matrices are rebuilt on demand from localMatrix up
 * through the parents. Because localMatrix is virtual, a subclass that overrides it also changes
 * the world matrices of its descendants.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vec3.h"

namespace engine {

template <class T>
class FieldSet;

// Position, rotation (Euler degrees) and scale of an object relative to its parent.
// World units for sprites are kPixelsPerUnit reference pixels.
class Transform : public Component {
 public:
  static constexpr float kPixelsPerUnit = 100.f;
  static void Reflect(FieldSet<Transform>& fields);

  virtual Vec3 localPosition() const { return localPosition_; }
  virtual void localPosition(Vec3 p) { localPosition_ = p; }
  Vec3 localEulerAngles() const { return localEuler_; }
  void localEulerAngles(Vec3 e) { localEuler_ = e; }
  Vec3 localScale() const { return localScale_; }
  void localScale(Vec3 s) { localScale_ = s; }

  Vec3 position() const;
  void position(Vec3 world);

  // Parent space ← local space.
  virtual Matrix4x4 localMatrix() const;
  Matrix4x4 localToWorldMatrix() const;
  // Inverts the whole parent chain at each call, so keep the result when converting many points.
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().InverseAffine(); }

  Transform* parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  Transform* Find(const std::string& path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();

 protected:
  // Without frame calls World never queues a Start, so the per-frame loops skip transforms.
  bool receivesFrameCalls() const override { return false; }

 private:
  Vec3 localPosition_;
  Vec3 localEuler_;
  // A scale of one makes a fresh transform the identity; zero would collapse it.
  Vec3 localScale_ = Vec3::One();
};

}  // namespace engine
