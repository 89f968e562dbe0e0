/*
 * Registers the circle's scene fields and tests points by squared distance, which needs no square
 * root; the rim counts as inside.
 */
#include "engine/scene2d/CircleCollider2D.h"

#include "engine/io/ComponentRegistry.h"

namespace engine {

void CircleCollider2D::Reflect(FieldSet<CircleCollider2D>& f) {
  f.Setter("radius", &CircleCollider2D::radius).Setter("offset", &CircleCollider2D::offset);
}

ENGINE_REGISTER_COMPONENT(CircleCollider2D);

bool CircleCollider2D::ContainsLocal(Vec2 p) const { return p.x * p.x + p.y * p.y <= radius_ * radius_; }

}  // namespace engine
