/*
 * Switches a component on and off, starts and stops its routines and detaches it from the engine
 * when it is freed. The flags here decide whether a change concerns the current World at all; if
 * so, the world carries it out, and its scheduler holds the routines, keyed by their component.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() {
  // Normally the world tore this down already; a component freed without that (its
  // object was added to one being destroyed) must still leave no trace behind.
  if (destroying_ || !World::HasCurrent()) return;
  World& world = World::Current();
  world.routines().StopAll(this);
  world.Unregister(this);
}

Transform* Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

std::string Component::path() const { return gameObject_ ? gameObject_->path() : std::string("(detached)"); }

std::string Component::typeName() const { return BareTypeName(typeid(*this)); }

void Component::enabled(bool value) {
  if (enabled_ == value) return;
  if (wakeFailed_) {
    Log::Warning(path(), ": ", typeName(), " stays disabled: its wake failed");
    return;
  }
  enabled_ = value;
  // On an inactive object, or before Awake has run, only the flag changes and the world is not
  // told.
  if (!gameObject_->activeInHierarchy() || destroying_ || !awoken_) return;
  World& world = World::Current();
  if (value) world.EnableComponent(this);
  else world.DisableComponent(this);
}

// Follows the hooks rather than the flag: a component with enabled_ set on an inactive object
// still gives false.
bool Component::isActiveAndEnabled() const { return enabledCalled_ && !destroying_; }

RoutineId Component::StartCoroutine(Routine routine) {
  if (!gameObject_->activeInHierarchy() || destroying_) {
    Log::Warning(path(), ": a routine cannot start while the object is inactive");
    return {};
  }
  return World::Current().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) { World::Current().routines().Stop(id); }

void Component::StopAllCoroutines() { World::Current().routines().StopAll(this); }

}  // namespace engine
