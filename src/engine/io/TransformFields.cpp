/*
 * Registers Transform as a component and exposes its local position, rotation and scale as named
 * fields applied through setters.
 */
#include "engine/core/Transform.h"
#include "engine/io/ComponentRegistry.h"

namespace engine {

void Transform::Reflect(FieldSet<Transform>& f) {
  f.Setter("position", &Transform::localPosition)
      .Setter("rotation", &Transform::localEulerAngles)
      .Setter("scale", &Transform::localScale);
}

ENGINE_REGISTER_COMPONENT(Transform);

}  // namespace engine
