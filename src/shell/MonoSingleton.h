#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/io/ComponentRegistry.h"
#include "shell/ManagerFailure.h"

// Base of the long-lived managers: `instance()` finds the one in the loaded
// scenes, or makes it on a host object "__" + the type name that survives every
// scene load. OnInitialize runs once per instance, whichever way it came to be.
// A manager whose wake failed reads as none: callers that can meet that check.
template <class T>
class MonoSingleton : public engine::Component {
 public:
  static T* instance() {
    if (Failure().Blocks()) return nullptr;
    if (!Instance()) {
      Instance() = engine::FindObjectOfType<T>();
      if (!Instance()) {
        engine::GameObject* host = engine::GameObject::Create("__" + engine::ComponentRegistry::NameOf<T>());
        HostObject() = host;
        Instance() = host->AddComponent<T>();
        engine::DontDestroyOnLoad(host);
      }
      if (!Instance()) {  // its wake failed just now
        Failure().Blocks();
        return nullptr;
      }
    }
    if (!IsInitialize()) {
      IsInitialize() = true;
      static_cast<MonoSingleton*>(Instance().get())->OnInitialize();
    }
    return Instance().get();
  }

 protected:
  // Set-up of the manager; overrides run this base first, then their own.
  virtual void OnInitialize() {}

  // Runs when the component is destroyed; overrides do their own teardown first,
  // then run this base step. A duplicate dying with its scene while another
  // component is the live instance must not take the manager with it.
  virtual void OnTeardown() {
    if (Instance() && Instance().get() != this) return;
    if (HostObject()) engine::Destroy(HostObject().get());
    Instance().Reset();
    IsInitialize() = false;
  }

  // Runs at app quit.
  virtual void OnQuit() { Instance().Reset(); }

  void Awake() final {
    if (!Instance()) Instance() = static_cast<T*>(this);
    if (!IsInitialize()) {
      IsInitialize() = true;
      OnInitialize();
    }
  }
  void OnDestroy() final { OnTeardown(); }
  void OnApplicationQuit() final { OnQuit(); }
  void OnWakeFailed() final {
    if (Instance() && Instance().get() != this) return;
    Failure().Remember(gameObject(), engine::ComponentRegistry::NameOf<T>());
    Instance().Reset();
    IsInitialize() = false;
  }

  static engine::Ref<T>& Instance() {
    static engine::Ref<T> value;
    return value;
  }
  static engine::Ref<engine::GameObject>& HostObject() {
    static engine::Ref<engine::GameObject> value;
    return value;
  }
  static bool& IsInitialize() {
    static bool value = false;
    return value;
  }
  static ManagerFailure& Failure() {
    static ManagerFailure value;
    return value;
  }
};
