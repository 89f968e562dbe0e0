/*
 * Builds and rearranges the scene tree and finds objects in it by path. Each object is owned by
 * one list, its parent's children or its scene's roots, and siblings() picks that list for moving
 * and reordering. Changes of the tree or the active flag are made here first; the current World is
 * then told to activate, deactivate or register what they affect. Path lookups split at slashes
 * and go down level by level.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/PathSegment.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Counts only objects of the wanted name, from 0, so index 2 picks the third of that name whatever
// stands between them.
GameObject* FindAmong(const std::vector<std::unique_ptr<GameObject>>& list, const PathSegment& seg) {
  int seen = 0;
  for (const auto& o : list) {
    if (o->name() != seg.name) continue;
    if (seen++ == seg.index) return o.get();
  }
  return nullptr;
}

// Empty parts are dropped, so doubled, leading or trailing slashes do not matter.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(path);
  while (std::getline(in, part, '/'))
    if (!part.empty()) parts.push_back(part);
  return parts;
}

}  // namespace

// The transform goes in first because transform() casts the front component without a check.
GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {
  components_.push_back(std::make_unique<Transform>());
  components_.back()->gameObject_ = this;
}

GameObject::~GameObject() {
  // Children first, so a child never outlives the parent pointer it holds.
  while (!children_.empty()) children_.pop_back();
  while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  World& world = World::Current();
  Scene* scene = parent ? parent->scene_ : world.activeScene();
  std::unique_ptr<GameObject> object(new GameObject(std::move(name), scene));
  GameObject* raw = object.get();
  if (parent) {
    raw->parent_ = parent;
    // A child made under an inactive parent starts inactive in the hierarchy, though its own flag
    // is on.
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(object));
  } else {
    scene->roots_.push_back(std::move(object));
  }
  world.Register(raw->components_.front().get());
  return raw;
}

GameObject* GameObject::FindIn(const std::vector<GameObject*>& roots, const std::string& path) {
  auto slash = path.find('/');
  PathSegment first = PathSegment::Parse(path.substr(0, slash));
  int seen = 0;
  for (GameObject* root : roots) {
    // The counter moves only when the name matches, as the test before it cuts the expression
    // short.
    if (root->name() != first.name || seen++ != first.index) continue;
    // The first matching root decides: if the rest of the path is not below it, the search ends
    // with null and tries no later root in this list.
    return slash == std::string::npos ? root : root->FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

GameObject* GameObject::Find(const std::string& path) {
  for (Scene* scene : World::Current().loadedScenes())
    if (GameObject* found = FindIn(scene->GetRootGameObjects(), path)) return found;
  return nullptr;
}

Transform* GameObject::transform() const { return static_cast<Transform*>(components_.front().get()); }

std::string GameObject::path() const {
  std::string out = name_;
  for (GameObject* p = parent_; p; p = p->parent_) out = p->name_ + "/" + out;
  return out;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  bool parentActive = !parent_ || parent_->activeInHierarchy_;
  // Under an inactive parent only the object's own flag changes; it counts once the parent becomes
  // active.
  if (!parentActive) return;
  if (active) World::Current().Activate(this);
  else World::Current().Deactivate(this);
}

std::vector<std::unique_ptr<GameObject>>& GameObject::siblings() {
  return parent_ ? parent_->children_ : scene_->roots_;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // The walk starts at the new parent itself, so an object cannot become its own parent either.
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) {
      Log::Error("cannot make ", path(), " a child of its own descendant ", parent->path());
      return;
    }
  Vec3 worldPos = transform()->position();
  // siblings() depends on parent_ and scene_, so the old list must be fetched before either
  // changes.
  auto& from = siblings();
  auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
  // Ownership is taken out before the slot is erased; otherwise the erase would destroy this
  // object and its whole subtree.
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);
  bool wasActive = activeInHierarchy_;
  parent_ = parent;
  if (parent) {
    // The whole subtree takes the new parent's scene. Without a parent the object becomes a root
    // of the scene it is already in.
    SetSceneRecursive(parent->scene_);
    parent->children_.push_back(std::move(self));
  } else {
    scene_->roots_.push_back(std::move(self));
  }
  if (worldPositionStays) transform()->position(worldPos);
  // Compared only after the move is complete, so the world is told when parent, scene and position
  // are final, and only if the active state really differs.
  bool nowActive = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (nowActive && !wasActive) World::Current().Activate(this);
  if (!nowActive && wasActive) World::Current().Deactivate(this);
}

GameObject* GameObject::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index].get();
}

// An empty path names no step and gives this object itself.
GameObject* GameObject::FindChild(const std::string& path) const {
  const GameObject* at = this;
  for (const std::string& part : SplitPath(path)) {
    at = FindAmong(at->children_, PathSegment::Parse(part));
    if (!at) return nullptr;
  }
  return const_cast<GameObject*>(at);
}

int GameObject::GetSiblingIndex() const {
  auto& list = const_cast<GameObject*>(this)->siblings();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = siblings();
  int from = GetSiblingIndex();
  // The index is the final position, counted without the object: moving A in A, B, C to 2 first
  // leaves B, C, then gives B, C, A. Values out of range go to the nearest end.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from < 0 || from == index) return;
  auto self = std::move(list[from]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(self));
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // The owner is set and the component stored before the world hears of it, so code run from
  // OnAttached can already reach the object.
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  World::Current().OnAttached(raw);
  return raw;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> transform) {
  Transform* old = this->transform();
  // Owner first: a RectTransform's position setter looks at the parent. A transform
  // never moved leaves the new one at its own rest: a RectTransform then sits on its
  // anchors, as a scene file that gives no anchoredPosition means, not at the
  // parent's pivot, which may lie on an edge of the parent.
  transform->gameObject_ = this;
  if (old->localPosition() != Vec3{}) transform->localPosition(old->localPosition());
  transform->localEulerAngles(old->localEulerAngles());
  transform->localScale(old->localScale());
  // The old transform is unregistered while it still exists; the assignment to the front slot
  // below frees it.
  World::Current().Unregister(old);
  World::Current().Register(transform.get());
  components_.front() = std::move(transform);
}

}  // namespace engine
