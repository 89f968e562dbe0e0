#pragma once
#include "engine/scene2d/Collider2D.h"

namespace engine {

// A rectangle of `size` world units around the offset, turning with its object.
class BoxCollider2D : public Collider2D {
 public:
  static void Reflect(FieldSet<BoxCollider2D>& fields);
  Vec2 size() const { return size_; }
  void size(Vec2 s) { size_ = s; }

 protected:
  bool ContainsLocal(Vec2 local) const override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace engine
