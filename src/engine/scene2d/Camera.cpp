/*
 * Converts between world space and the reference screen, and keeps the shared list of enabled
 * cameras that main() searches. Enabling appends a camera and disabling removes it, so the list
 * stays in order of enabling. Both conversions use the same scale and undo each other, depth
 * included.
 */
#include "engine/scene2d/Camera.h"

#include <algorithm>

#include "engine/backend/DrawList.h"
#include "engine/core/Transform.h"
#include "engine/io/ComponentRegistry.h"

namespace engine {
namespace {
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

void Camera::Reflect(FieldSet<Camera>& f) {
  f.Setter("orthographicSize", &Camera::orthographicSize)
      .Setter("backgroundColor", &Camera::backgroundColor)
      .Setter("main", &Camera::isMain);
}

ENGINE_REGISTER_COMPONENT(Camera);

Camera* Camera::main() {
  for (Camera* c : Enabled())
    if (c->main_) return c;
  return nullptr;
}

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() {
  auto& list = Enabled();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Half the reference height spans orthographicSize_ units. The setter's floor of 0.001 keeps the
// divisor above zero.
float Camera::pixelsPerUnit() const { return kReferenceHeight * 0.5f / orthographicSize_; }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  Vec3 eye = transform()->position();
  float k = pixelsPerUnit();
  // Screen y grows downward, so it is subtracted from the half height here and the world offset is
  // subtracted on the way back.
  return {eye.x + (screen.x - kReferenceWidth * 0.5f) / k, eye.y + (kReferenceHeight * 0.5f - screen.y) / k,
          eye.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToScreenPoint(world, transform()->position()); }

Vec3 Camera::WorldToScreenPoint(Vec3 world, Vec3 eye) const {
  float k = pixelsPerUnit();
  return {kReferenceWidth * 0.5f + (world.x - eye.x) * k, kReferenceHeight * 0.5f - (world.y - eye.y) * k,
          world.z - eye.z};
}

}  // namespace engine
