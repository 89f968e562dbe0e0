#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/io/ComponentRegistry.h"
#include "shell/ManagerFailure.h"

// Base of the controllers that live inside one scene: `instance()` finds the
// scene's one, or makes a bare one on an object with the engine's default name
// that dies with the scene. A controller whose wake failed reads as none.
template <class T>
class Singleton : public engine::Component {
 public:
  static T* instance() {
    if (Failure().Blocks()) return nullptr;
    if (!Instance()) {
      Instance() = engine::FindObjectOfType<T>();
      if (!Instance()) Instance() = engine::GameObject::Create()->AddComponent<T>();
      if (!Instance()) {  // its wake failed just now
        Failure().Blocks();
        return nullptr;
      }
    }
    return Instance().get();
  }

 protected:
  // Runs at app quit: the controller's object goes at once, not at the frame's end.
  virtual void OnQuit() {
    Instance().Reset();
    engine::DestroyImmediate(gameObject());
  }
  void OnApplicationQuit() final { OnQuit(); }
  void OnWakeFailed() final {
    if (Instance() && Instance().get() != this) return;
    Failure().Remember(gameObject(), engine::ComponentRegistry::NameOf<T>());
    Instance().Reset();
  }

  static engine::Ref<T>& Instance() {
    static engine::Ref<T> value;
    return value;
  }
  static ManagerFailure& Failure() {
    static ManagerFailure value;
    return value;
  }
};
