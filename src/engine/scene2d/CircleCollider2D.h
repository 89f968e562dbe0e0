#pragma once
#include "engine/scene2d/Collider2D.h"

namespace engine {

// A circle of `radius` world units around the offset (an ellipse if the object is
// scaled unevenly).
class CircleCollider2D : public Collider2D {
 public:
  static void Reflect(FieldSet<CircleCollider2D>& fields);
  float radius() const { return radius_; }
  void radius(float r) { radius_ = r; }

 protected:
  bool ContainsLocal(Vec2 local) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
