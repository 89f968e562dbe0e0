/*
 * Finds the enabled collider that lies on top at a world point. Colliders enter a shared list when
 * enabled and leave it when disabled; TopmostAt scans that list, testing each shape in its
 * object's local space through ContainsLocal.
 */
#include "engine/scene2d/Collider2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"

namespace engine {
namespace {
std::vector<Collider2D*>& Enabled() {
  static std::vector<Collider2D*> colliders;
  return colliders;
}

// Draw rank of the collider's object: higher covers lower.
std::pair<int, int> Rank(const Collider2D& c) {
  const SpriteRenderer* r = c.GetComponent<SpriteRenderer>();
  // Layer -1 loses to every renderer, even one on an ordinary layer with order -5, because pairs
  // compare their first member first.
  if (!r) return {-1, 0};
  return {r->isTopLayer() ? 1 : 0, r->sortingOrder()};
}
}  // namespace

bool Collider2D::OverlapPoint(Vec2 world) const {
  // The object's own z puts the point level with it, so its depth in the scene does not shift the
  // result.
  Vec3 local = transform()->worldToLocalMatrix().MultiplyPoint({world.x, world.y, transform()->position().z});
  return ContainsLocal(local.xy() - offset_);
}

Collider2D* Collider2D::TopmostAt(Vec2 world) {
  Collider2D* best = nullptr;
  std::pair<int, int> bestRank;
  float bestZ = 0;
  for (Collider2D* c : Enabled()) {
    if (!c->OverlapPoint(world)) continue;
    auto rank = Rank(*c);
    float z = c->transform()->position().z;
    if (!best || rank > bestRank || (rank == bestRank && z <= bestZ)) {
      best = c;
      bestRank = rank;
      bestZ = z;
    }
  }
  return best;
}

void Collider2D::OnEnable() { Enabled().push_back(this); }

void Collider2D::OnDisable() {
  auto& list = Enabled();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace engine
