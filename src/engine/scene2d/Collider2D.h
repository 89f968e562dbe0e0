#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {

// A shape in the 2D scene that takes presses a canvas did not take. Its object's
// components receive them through the pointer handler interfaces (engine/ui). When
// shapes overlap, the one whose object's SpriteRenderer draws on top wins
// (sorting layer, then order; no renderer counts as lowest), then the one nearer
// the camera (smaller z), then the one enabled last.
class Collider2D : public Component {
 public:
  Vec2 offset() const { return offset_; }
  void offset(Vec2 o) { offset_ = o; }

  // Whether a world point lies inside, through the object's whole transform.
  bool OverlapPoint(Vec2 world) const;
  // The top-most enabled collider at a world point, or null.
  static Collider2D* TopmostAt(Vec2 world);

 protected:
  // Inside the shape, in the object's own space without the offset.
  virtual bool ContainsLocal(Vec2 local) const = 0;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 offset_;
};

}  // namespace engine
