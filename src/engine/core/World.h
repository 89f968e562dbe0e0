#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/HookFailure.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

class Component;
class GameObject;

// Frame phases that engine modules hook into, in the order they run.
enum class FramePhase {
  Input,      // before the fixed steps: input events, presses to buttons and colliders
  Tweens,     // after Update and the frame's routines
  Animators,  // after the tweens; animation events fire here
  Render,     // after LateUpdate: build the draw list and present it
};

// How the end of a build wakes what it made.
enum class WakeMode { Full, AwakeOnly, None };

// Everything a running game holds: scenes, components, routines and the clock. The
// frame function (Application::RunFrame) drives it; there is one current world, and
// tests make a fresh one for each case.
class World {
 public:
  World();
  ~World();
  static World& Current();
  static bool HasCurrent();

  Time& time() { return time_; }
  RoutineScheduler& routines() { return routines_; }

  // --- scenes -------------------------------------------------------------
  Scene* activeScene() const { return activeScene_; }
  Scene* dontDestroyOnLoadScene() const { return persistent_.get(); }
  std::vector<Scene*> loadedScenes() const;
  // Replaces the active scene by an empty one (tests and the scene loader).
  Scene* ReplaceActiveScene(const std::string& name, int buildIndex);
  void DontDestroyOnLoad(GameObject* object);
  Event<const Scene&> sceneLoaded;

  // While a scene or prefab is being built, new components wait for Awake until
  // the whole tree exists (also through nested builds, and whatever is switched on
  // meanwhile); the outermost EndConstruction then wakes every component made
  // meanwhile in the order made, which is depth-first file order. A failed build
  // ends with WakeMode::None: its objects are about to go. AwakeOnly runs Awake
  // alone, for a tool that checks a prefab's wiring without the scene it needs.
  void BeginConstruction();
  void EndConstruction(WakeMode mode = WakeMode::Full);
  bool constructing() const { return constructionDepth_ > 0; }
  // Tells worlds apart even when one is made where an earlier one was.
  std::uint64_t id() const { return id_; }

  // --- destruction ------------------------------------------------------
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  void DestroyImmediate(GameObject* object);
  void DestroyImmediate(Component* component);

  // --- the frame ----------------------------------------------------------
  void AddPhaseHook(FramePhase phase, std::function<void()> hook);
  void RunPhase(FramePhase phase);
  void RunPendingStarts();
  void FixedUpdate();
  void Update();
  void LateUpdate();
  void EndOfFrame();  // deferred destruction, then any pending scene replacement
  void SetEndOfFrameTask(std::function<void()> task) { endOfFrameTask_ = std::move(task); }

  void BroadcastFocus(bool focus);
  void BroadcastQuit();
  // Destroys every object of every scene at once (quit, end of a test).
  void DestroyAll();

  // Every live component, in creation order (entries may be null between frames).
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;

  // Runs `f`; an exception is reported as a HookFailure of the component and the
  // hook named `what`, and the frame goes on.
  static void Guard(const Component* where, const char* what, const std::function<void()>& f);
  // Where hook failures go: the log (empty, the default), or a tool that collects
  // them (the asset check that wakes every scene).
  using HookFailureSink = std::function<void(const HookFailure&)>;
  void SetHookFailureSink(HookFailureSink sink) { hookFailureSink_ = std::move(sink); }

 private:
  friend class GameObject;
  friend class Component;

  void Register(Component* component);
  void Unregister(Component* component);
  void OnAttached(Component* component);
  void Activate(GameObject* object);
  void Deactivate(GameObject* object);
  void WakeComponent(Component* component);
  bool GuardWake(Component* component, const char* hook, const std::function<void()>& f);
  void Report(const HookFailure& failure);
  void WakeAndEnable(Component* component);
  void EnableComponent(Component* component);
  void DisableComponent(Component* component);
  void TearDown(GameObject* object);
  void TearDown(Component* component);
  void Compact();
  template <class Fn>
  void ForEachFrameComponent(Fn&& fn);

  Time time_;
  RoutineScheduler routines_;
  std::unique_ptr<Scene> active_;
  Scene* activeScene_ = nullptr;
  std::unique_ptr<Scene> persistent_;
  std::vector<Component*> components_;
  bool componentsDirty_ = false;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<Component>> constructed_;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  int constructionDepth_ = 0;
  std::vector<std::pair<FramePhase, std::function<void()>>> hooks_;
  std::function<void()> endOfFrameTask_;
  HookFailureSink hookFailureSink_;
  World* previous_ = nullptr;
  std::uint64_t id_ = 0;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  for (Component* c : components_) {
    if (!c || !c->findable()) continue;
    if (auto* t = dynamic_cast<T*>(c)) {
      if (includeInactive || c->gameObject()->activeInHierarchy()) return t;
    }
  }
  return nullptr;
}

// Queues the object (or component) for destruction at the end of the frame.
inline void Destroy(GameObject* object) { World::Current().Destroy(object); }
inline void Destroy(Component* component) { World::Current().Destroy(component); }
inline void DestroyImmediate(GameObject* object) { World::Current().DestroyImmediate(object); }
inline void DestroyImmediate(Component* component) { World::Current().DestroyImmediate(component); }
inline void DontDestroyOnLoad(GameObject* object) { World::Current().DontDestroyOnLoad(object); }
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return World::Current().FindObjectOfType<T>(includeInactive);
}

}  // namespace engine
