/*
 * Answers position and hierarchy questions for an object's transform. The tree itself belongs to
 * GameObject, so the parent, child and sibling calls forward there and translate between objects
 * and their transforms, passing null through. World values are worked out from the parent chain at
 * each call and nothing is cached.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

Matrix4x4 Transform::localMatrix() const { return Matrix4x4::TRS(localPosition_, localEuler_, localScale_); }

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 m = localMatrix();
  // Each ancestor multiplies on the left, so the object's own matrix acts first and the root's
  // last.
  for (GameObject* p = gameObject()->parent(); p; p = p->parent()) m = p->transform()->localMatrix() * m;
  return m;
}

Vec3 Transform::position() const { return localToWorldMatrix().MultiplyPoint({0, 0, 0}); }

void Transform::position(Vec3 world) {
  GameObject* p = gameObject()->parent();
  // If the parent chain is flattened, its inverse is the identity and the world position is stored
  // unchanged as local.
  localPosition_ = p ? p->transform()->worldToLocalMatrix().MultiplyPoint(world) : world;
}

Transform* Transform::parent() const {
  GameObject* p = gameObject()->parent();
  return p ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  gameObject()->SetParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return gameObject()->childCount(); }

Transform* Transform::GetChild(int index) const {
  GameObject* c = gameObject()->child(index);
  return c ? c->transform() : nullptr;
}

Transform* Transform::Find(const std::string& path) const {
  GameObject* c = gameObject()->FindChild(path);
  return c ? c->transform() : nullptr;
}

int Transform::GetSiblingIndex() const { return gameObject()->GetSiblingIndex(); }
void Transform::SetSiblingIndex(int index) { gameObject()->SetSiblingIndex(index); }
// The index lies far beyond any real sibling count and stands for the end of the list.
void Transform::SetAsLastSibling() { gameObject()->SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { gameObject()->SetSiblingIndex(0); }

}  // namespace engine
