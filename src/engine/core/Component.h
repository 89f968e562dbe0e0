#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

class GameObject;
class Transform;
class World;

// Base of every behaviour. The world calls the lifecycle hooks:
//   Awake      once, when created on an active object or on its first activation
//   OnEnable   each time it becomes enabled on an active object
//   Start      once, before its first Update (also when created mid-frame)
//   FixedUpdate / Update / LateUpdate   while enabled on an active object
//   OnDisable  when disabled, deactivated or destroyed while enabled
//   OnDestroy  when destroyed, if Awake ran
//   OnApplicationFocus / OnApplicationQuit   to every live component
// A component whose Awake, OnEnable or Start throws is disabled for good: it gets no
// further hook, update or event, lookups pass it by, and handles to it read as none.
class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void enabled(bool value);
  bool isActiveAndEnabled() const;
  // Its Awake, OnEnable or Start threw (see above).
  bool wakeFailed() const { return wakeFailed_; }
  // Its C++ type without the namespace, for messages.
  std::string typeName() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Runs the routine at once up to its first wait. Refused (and logged) when the
  // object is not active, as routines of inactive objects could never run.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

  // Path of the object in its scene, for messages.
  std::string path() const;

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focus*/) {}
  virtual void OnApplicationQuit() {}

  // Components that take no part in the frame loop (the transform) opt out.
  virtual bool receivesFrameCalls() const { return true; }

  // Not a hook: the engine's word to a base class that keeps a registry (a
  // singleton's instance) that this component's wake failed, so it can forget it.
  virtual void OnWakeFailed() {}

 private:
  friend class GameObject;
  friend class World;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyQueued_ = false;
  bool destroying_ = false;
  bool wakeFailed_ = false;

  // Lookups find only components that are neither dying nor disabled for good.
  bool findable() const { return !destroying_ && !wakeFailed_; }
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
