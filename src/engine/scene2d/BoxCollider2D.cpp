/*
 * Registers the box's scene fields and tests points against its half-extents, edges included; a
 * negative width or height contains no point.
 */
#include "engine/scene2d/BoxCollider2D.h"

#include <cmath>

#include "engine/io/ComponentRegistry.h"

namespace engine {

void BoxCollider2D::Reflect(FieldSet<BoxCollider2D>& f) {
  f.Setter("size", &BoxCollider2D::size).Setter("offset", &BoxCollider2D::offset);
}

ENGINE_REGISTER_COMPONENT(BoxCollider2D);

bool BoxCollider2D::ContainsLocal(Vec2 p) const {
  return std::fabs(p.x) <= size_.x / 2 && std::fabs(p.y) <= size_.y / 2;
}

}  // namespace engine
