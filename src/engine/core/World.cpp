/*
 * Drives components through their lives: waking, enabling, starting, per-frame calls, disabling
 * and destruction. Attached components enter one flat list that the frame loops walk, while weak
 * handles queue those waiting to wake, start or be destroyed. Hooks may create or destroy
 * anything, so state flags are set before a hook runs and handles are checked again after it.
 * Exceptions from hooks are caught and reported; one from Awake, OnEnable or Start also disables
 * its component for good. Deferred destruction happens in EndOfFrame, after which emptied list
 * slots are removed.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WorldSystems.h"

namespace engine {
namespace {
// The newest live world. Each world remembers the one before it and restores it on destruction, so
// nested worlds must end in reverse order.
World* current = nullptr;
std::uint64_t nextWorldId = 1;

// Callbacks run during a walk may destroy anything, so walks hold weak handles.
void DepthFirst(GameObject* object, std::vector<Ref<GameObject>>& out) {
  // A parent goes in before its children; Activate and Deactivate need that order to refresh the
  // active flags.
  out.emplace_back(object);
  for (int i = 0; i < object->childCount(); ++i) DepthFirst(object->child(i), out);
}

std::vector<Ref<Component>> ComponentsOf(GameObject* o) {
  std::vector<Ref<Component>> out;
  for (int i = 0; i < o->componentCount(); ++i) out.emplace_back(o->componentAt(i));
  return out;
}

// Reads the parent's stored flag and not the whole chain, so the parent must be refreshed before
// its children.
bool InHierarchy(GameObject* o) { return o->activeSelf() && (!o->parent() || o->parent()->activeInHierarchy()); }

// Runs `f`; what it threw, if anything, as text.
std::optional<std::string> Attempt(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return std::string(e.what());
  } catch (...) {
    return std::string("unknown exception");
  }
  return std::nullopt;
}

HookFailure FailureOf(const Component* where, const char* what, std::string message) {
  if (!where) return {"?", "?", what, std::move(message)};
  return {where->path(), where->typeName(), what, std::move(message)};
}

const char* PhaseName(FramePhase phase) {
  switch (phase) {
    case FramePhase::Input:
      return "Input";
    case FramePhase::Tweens:
      return "Tweens";
    case FramePhase::Animators:
      return "Animators";
    case FramePhase::Render:
      return "Render";
  }
  return "?";
}

// Routines run on the world's clock; their owners are components.
RoutineHost RoutinesOn(const Time& time) {
  // The lambdas hold the clock by reference, so it must outlive the routine host.
  return {[&time] { return time.timePrecise(); }, [&time] { return time.realtimePrecise(); },
          [](const void* owner, const std::string& message) {
            Log::Error(owner ? static_cast<const Component*>(owner)->path() : std::string("?"), ": ", message);
          }};
}
}  // namespace

World::World() : routines_(RoutinesOn(time_)), previous_(current), id_(nextWorldId++) {
  active_ = std::make_unique<Scene>("", -1);
  activeScene_ = active_.get();
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
  // Set before the systems are installed, so that their code can already reach this world through
  // Current().
  current = this;
  WorldSystems::InstallAll(*this);
}

World::~World() {
  // Runs while this world is still current, because OnDestroy hooks may call Current() and Guard
  // reports through it.
  DestroyAll();
  current = previous_;
}

World& World::Current() {
  if (!current) throw std::logic_error("no engine world is running");
  return *current;
}

bool World::HasCurrent() { return current != nullptr; }

std::vector<Scene*> World::loadedScenes() const { return {active_.get(), persistent_.get()}; }

Scene* World::ReplaceActiveScene(const std::string& name, int buildIndex) {
  // Roots are torn down one by one so that each OnDestroy still sees the others.
  while (active_->rootCount() > 0) DestroyImmediate(active_->root(0));
  active_ = std::make_unique<Scene>(name, buildIndex);
  activeScene_ = active_.get();
  return activeScene_;
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  if (object->parent()) {
    Log::Warning("DontDestroyOnLoad only works for root objects: ", object->path());
    return;
  }
  Scene* from = object->scene();
  if (from == persistent_.get()) return;
  auto& roots = from->roots_;
  auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == object; });
  if (it == roots.end()) return;
  // Only ownership moves, so no hook runs and pointers to the object stay valid; the emptied slot
  // is erased afterwards.
  persistent_->roots_.push_back(std::move(*it));
  roots.erase(it);
  object->SetSceneRecursive(persistent_.get());
}

// --- construction and lifecycle -----------------------------------------

void World::Guard(const Component* where, const char* what, const std::function<void()>& f) {
  // An error is passed to the current world's Report, or straight to the log when no world is
  // running.
  std::optional<std::string> error = Attempt(f);
  if (!error) return;
  HookFailure failure = FailureOf(where, what, std::move(*error));
  if (HasCurrent()) Current().Report(failure);
  else Log::Error(failure.describe());
}

void World::Report(const HookFailure& failure) {
  // An installed sink replaces the log, so a failure goes to one or the other.
  if (hookFailureSink_) hookFailureSink_(failure);
  else Log::Error(failure.describe());
}

// A wake hook that throws leaves the component half set up: it is disabled for good
// before anyone can reach it again, so callers meet none instead of a half-built thing.
bool World::GuardWake(Component* c, const char* hook, const std::function<void()>& f) {
  std::optional<std::string> error = Attempt(f);
  if (!error) return true;
  // These flags keep later steps away: with enabledCalled_ cleared no OnDisable follows, and
  // wakeFailed_ blocks OnEnable and OnDestroy.
  c->wakeFailed_ = true;
  c->enabled_ = false;
  c->enabledCalled_ = false;
  routines_.StopAll(c);
  Guard(c, "OnWakeFailed", [c] { c->OnWakeFailed(); });
  // Comes after OnWakeFailed, so handles still work inside that hook. Handles made later use the
  // new token, which lets teardown find the component.
  c->Retire();
  HookFailure failure = FailureOf(c, hook, std::move(*error));
  failure.disabled = true;
  Report(failure);
  return false;
}

void World::Register(Component* component) { components_.push_back(component); }

void World::Unregister(Component* component) {
  // The slot is set to null and not erased, because a loop may be walking the list by index;
  // Compact removes it later.
  auto it = std::find(components_.begin(), components_.end(), component);
  if (it != components_.end()) {
    *it = nullptr;
    componentsDirty_ = true;
  }
}

void World::OnAttached(Component* component) {
  Register(component);
  // During a build the component is only noted; EndConstruction wakes it once the whole structure
  // is in place.
  if (constructionDepth_ > 0) {
    constructed_.emplace_back(component);
    return;
  }
  if (component->gameObject()->activeInHierarchy()) WakeAndEnable(component);
}

void World::BeginConstruction() { ++constructionDepth_; }

void World::EndConstruction(WakeMode mode) {
  --constructionDepth_;
  // Builds can nest; only the outermost end wakes anything, and its mode applies to the components
  // from the inner builds too.
  if (constructionDepth_ > 0) return;
  std::vector<Ref<Component>> made;
  // Taken out first, since a hook run below may begin a build of its own and fill constructed_
  // again.
  made.swap(constructed_);
  if (mode == WakeMode::None) return;
  for (auto& ref : made) {
    Component* c = ref.get();
    if (!c || c->destroying_ || !c->gameObject()->activeInHierarchy()) continue;
    if (mode == WakeMode::AwakeOnly) WakeComponent(c);
    else WakeAndEnable(c);
  }
}

// Awake may hide or destroy its own object: OnEnable follows only if it did not.
void World::WakeAndEnable(Component* c) {
  Ref<Component> ref(c);
  WakeComponent(c);
  if (ref && !c->destroying_ && !c->wakeFailed_ && c->enabled_ && c->gameObject()->activeInHierarchy())
    EnableComponent(c);
}

void World::WakeComponent(Component* c) {
  if (c->awoken_) return;
  // Set before the call, so that an Awake which toggles its own object does not run a second time.
  c->awoken_ = true;
  GuardWake(c, "Awake", [c] { c->Awake(); });
}

void World::EnableComponent(Component* c) {
  if (c->enabledCalled_ || c->destroying_ || c->wakeFailed_) return;
  c->enabledCalled_ = true;
  if (!GuardWake(c, "OnEnable", [c] { c->OnEnable(); })) return;
  // Start is queued once, on the first successful enable. Components without frame calls are never
  // queued.
  if (!c->started_ && !c->startQueued_ && c->receivesFrameCalls()) {
    c->startQueued_ = true;
    pendingStarts_.emplace_back(c);
  }
}

void World::DisableComponent(Component* c) {
  // Pairs each OnDisable with an earlier OnEnable, so repeated calls from deactivation and
  // teardown do nothing more.
  if (!c->enabledCalled_) return;
  c->enabledCalled_ = false;
  Guard(c, "OnDisable", [c] { c->OnDisable(); });
}

void World::Activate(GameObject* root) {
  std::vector<Ref<GameObject>> order;
  DepthFirst(root, order);
  // Flags first, so that every Awake sees the whole subtree active.
  for (auto& o : order) o->activeInHierarchy_ = InHierarchy(o.get());
  if (constructionDepth_ > 0) return;  // the build wakes them when it ends
  for (auto& ref : order) {
    GameObject* o = ref.get();
    if (!o || !o->activeInHierarchy_) continue;
    // If a hook destroys the object, its components go with it, so testing c first keeps o from
    // being read afterwards.
    for (auto& c : ComponentsOf(o))
      if (c && !c->destroying_ && o->activeInHierarchy_) WakeAndEnable(c.get());
  }
}

void World::Deactivate(GameObject* root) {
  std::vector<Ref<GameObject>> order;
  DepthFirst(root, order);
  // Remembers the old flags so that only objects that go from active to inactive are handled; a
  // child already off is left alone.
  std::vector<bool> wasActive;
  for (auto& o : order) wasActive.push_back(o->activeInHierarchy_);
  for (auto& o : order) o->activeInHierarchy_ = InHierarchy(o.get());
  for (std::size_t i = 0; i < order.size(); ++i) {
    GameObject* o = order[i].get();
    if (!o || !wasActive[i] || o->activeInHierarchy_) continue;
    for (auto& ref : ComponentsOf(o)) {
      Component* c = ref.get();
      if (!c) continue;
      // Routines stop on disabled components as well, since they belong to the object being
      // active.
      routines_.StopAll(c);
      if (!c->destroying_) DisableComponent(c);
    }
  }
}

// --- destruction ---------------------------------------------------------

void World::Destroy(GameObject* object) {
  // Only queues the object: it stays alive and usable until EndOfFrame, and a second request is
  // ignored.
  if (!object || object->destroyQueued_) return;
  object->destroyQueued_ = true;
  destroyObjects_.emplace_back(object);
}

void World::Destroy(Component* component) {
  if (!component || component->destroyQueued_) return;
  if (dynamic_cast<Transform*>(component)) {
    Log::Error("a Transform cannot be destroyed on its own: ", component->path());
    return;
  }
  component->destroyQueued_ = true;
  destroyComponents_.emplace_back(component);
}

void World::TearDown(Component* c) {
  if (c->destroying_) return;
  // Marked first, so a hook that asks to destroy the same component again returns at once.
  c->destroying_ = true;
  routines_.StopAll(c);
  DisableComponent(c);
  // A component that never woke, or whose wake failed, gets no OnDestroy.
  if (c->awoken_ && !c->wakeFailed_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
  Unregister(c);
}

void World::TearDown(GameObject* object) {
  std::vector<Ref<GameObject>> order;
  DepthFirst(object, order);
  for (auto& o : order) o->destroying_ = true;
  // Two passes let OnDisable run across the subtree before the first OnDestroy. For parent A with
  // child B: A and B are disabled, then A and B are destroyed.
  for (auto& ref : order) {
    GameObject* o = ref.get();
    if (!o) continue;
    for (auto& c : ComponentsOf(o)) {
      if (!c) continue;
      routines_.StopAll(c.get());
      if (o->activeInHierarchy_) DisableComponent(c.get());
    }
  }
  for (auto& ref : order) {
    GameObject* o = ref.get();
    if (!o) continue;
    for (auto& c : ComponentsOf(o))
      if (c) TearDown(c.get());
    if (ref) o->activeInHierarchy_ = false;
  }
}

void World::DestroyImmediate(GameObject* object) {
  if (!object || object->destroying_) return;
  Ref<GameObject> ref(object);
  TearDown(object);
  if (!ref) return;  // an OnDestroy already removed it
  // Looked up only after the hooks have run, because they may have changed the list.
  auto& list = object->siblings();
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == object; });
  if (it == list.end()) return;
  // Leaves the list before its destructor runs, so the list is already consistent by then.
  std::unique_ptr<GameObject> doomed = std::move(*it);
  list.erase(it);
  doomed.reset();
}

void World::DestroyImmediate(Component* component) {
  if (!component || component->destroying_) return;
  if (dynamic_cast<Transform*>(component)) {
    Log::Error("a Transform cannot be destroyed on its own: ", component->path());
    return;
  }
  Ref<Component> self(component);
  Ref<GameObject> owner(component->gameObject());
  TearDown(component);
  if (!self || !owner) return;  // its OnDestroy took the object with it
  auto& comps = owner->components_;
  auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == component; });
  if (it != comps.end()) comps.erase(it);
}

void World::DestroyAll() {
  // The active scene goes first, so its OnDestroy hooks can still reach the persistent objects.
  for (Scene* scene : {active_.get(), persistent_.get()}) {
    if (!scene) continue;
    while (scene->rootCount() > 0) DestroyImmediate(scene->root(scene->rootCount() - 1));
  }
  destroyObjects_.clear();
  destroyComponents_.clear();
  Compact();
}

// --- the frame -----------------------------------------------------------

void World::AddPhaseHook(FramePhase phase, std::function<void()> hook) { hooks_.emplace_back(phase, std::move(hook)); }

void World::RunPhase(FramePhase phase) {
  // Hooks of one phase run in the order they were added; one that throws is logged and the rest
  // still run.
  for (std::size_t i = 0; i < hooks_.size(); ++i) {
    if (hooks_[i].first != phase) continue;
    if (auto error = Attempt(hooks_[i].second)) Log::Error("frame phase ", PhaseName(phase), ": ", *error);
  }
}

void World::RunPendingStarts() {
  // Starts may create components whose Start also belongs to this frame.
  while (!pendingStarts_.empty()) {
    std::vector<Ref<Component>> batch;
    batch.swap(pendingStarts_);
    for (auto& ref : batch) {
      Component* c = ref.get();
      if (!c) continue;
      // Cleared before the checks, so a component skipped here for being disabled can be queued
      // again by its next enable.
      c->startQueued_ = false;
      // An object already queued for destruction (say, from its own Awake) never begins.
      if (c->started_ || c->destroying_ || c->destroyQueued_ || c->gameObject()->destroyQueued_) continue;
      if (!c->enabled_ || !c->gameObject()->activeInHierarchy()) continue;  // runs on its next enable
      // Set before Start runs, so a Start that disables and re-enables its component does not
      // queue another.
      c->started_ = true;
      GuardWake(c, "Start", [c] { c->Start(); });
    }
  }
}

template <class Fn>
void World::ForEachFrameComponent(Fn&& fn) {
  // Components added during the loop wait for their Start; they are not visited.
  const std::size_t count = components_.size();
  // Walks by index, because a hook may add components and make the vector reallocate; destroyed
  // ones read as null.
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (!c || !c->started_ || !c->enabledCalled_ || c->destroying_) continue;
    fn(c);
  }
}

void World::FixedUpdate() {
  ForEachFrameComponent([](Component* c) { Guard(c, "FixedUpdate", [c] { c->FixedUpdate(); }); });
}

void World::Update() {
  ForEachFrameComponent([](Component* c) { Guard(c, "Update", [c] { c->Update(); }); });
}

void World::LateUpdate() {
  ForEachFrameComponent([](Component* c) { Guard(c, "LateUpdate", [c] { c->LateUpdate(); }); });
}

void World::EndOfFrame() {
  // Destroy calls made by OnDestroy handlers join this same pass.
  while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
    // Each round destroys single components before whole objects, and the swap leaves the queues
    // free for requests made meanwhile.
    std::vector<Ref<Component>> components;
    components.swap(destroyComponents_);
    for (auto& c : components)
      if (c) DestroyImmediate(c.get());
    std::vector<Ref<GameObject>> objects;
    objects.swap(destroyObjects_);
    for (auto& o : objects)
      if (o) DestroyImmediate(o.get());
  }
  if (endOfFrameTask_) {
    // Moved out before it runs, so the task may set a new one, which then waits for the next
    // frame's end.
    auto task = std::move(endOfFrameTask_);
    endOfFrameTask_ = nullptr;
    if (auto error = Attempt(task)) Log::Error("end of frame: ", *error);
  }
  routines_.Collect();
  Compact();
}

void World::Compact() {
  if (!componentsDirty_) return;
  // Must not run during a loop over components_, as it shifts the indexes.
  components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
  componentsDirty_ = false;
}

void World::BroadcastFocus(bool focus) {
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    // Unlike the frame calls, this does not wait for Start: being enabled is enough.
    if (!c || c->destroying_ || !c->enabledCalled_) continue;
    Guard(c, "OnApplicationFocus", [c, focus] { c->OnApplicationFocus(focus); });
  }
}

void World::BroadcastQuit() {
  // The count is fixed up front, so components created by a quit handler are not called.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (!c || c->destroying_ || !c->enabledCalled_) continue;
    Guard(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
  }
}

}  // namespace engine
