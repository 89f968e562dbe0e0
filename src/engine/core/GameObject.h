#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

namespace engine {

class Component;
class Scene;
class Transform;
class World;

// A node of the scene tree: a name, an active flag, ordered children and components.
// The first component is always its Transform (or a subclass such as RectTransform).
class GameObject final : public Object {
 public:
  // The name of an object made in code without one.
  static constexpr const char* kDefaultName = "GameObject";

  // Creates an active object under `parent`, or as a root of the active scene.
  static GameObject* Create(std::string name = kDefaultName, GameObject* parent = nullptr);
  // Finds an object by path from a root of any loaded scene ("Canvas/4_Btn", "Row[2]").
  static GameObject* Find(const std::string& path);
  // The same among the given roots (the objects of one file, say).
  static GameObject* FindIn(const std::vector<GameObject*>& roots, const std::string& path);

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void name(std::string value) { name_ = std::move(value); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform* transform() const;
  GameObject* parent() const { return parent_; }
  Scene* scene() const { return scene_; }
  std::string path() const;

  // Reparents; `nullptr` makes it a root of its scene. Refuses a cycle.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* child(int index) const;
  // Relative path of names below this object; "Name[2]" is the third child so named.
  GameObject* FindChild(const std::string& path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  // The component a screen's wiring relies on, or an exception naming the object
  // and the type: a part missing from a scene file is the file's fault.
  template <class T>
  T& RequireComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  int componentCount() const { return static_cast<int>(components_.size()); }
  Component* componentAt(int index) const { return components_[index].get(); }

 private:
  friend class World;
  friend class Scene;
  friend class Transform;

  GameObject(std::string name, Scene* scene);
  Component* AttachComponent(std::unique_ptr<Component> component);
  void ReplaceTransform(std::unique_ptr<Transform> transform);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
  std::vector<std::unique_ptr<GameObject>>& siblings();
  void SetSceneRecursive(Scene* scene);

  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyQueued_ = false;
  bool destroying_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  if constexpr (std::is_base_of_v<Transform, T>) {
    ReplaceTransform(std::move(component));
    return raw;
  } else {
    // Its Awake may destroy the object at once: then there is nothing to hand back.
    Ref<T> ref(raw);
    AttachComponent(std::move(component));
    return ref.get();
  }
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && c->findable()) return t;
  return nullptr;
}

template <class T>
T& GameObject::RequireComponent() const {
  if (T* found = GetComponent<T>()) return *found;
  throw std::runtime_error(path() + " has no " + BareTypeName(typeid(T)));
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && c->findable()) out.push_back(t);
  return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get()); t && c->findable()) {
      out.push_back(t);
      if (firstOnly) return;
    }
  }
  for (const auto& child : children_) {
    child->CollectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, false);
  return out;
}

}  // namespace engine
