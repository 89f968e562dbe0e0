#pragma once
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "shell/ChildMap.h"

// Finding a screen element's parts by number ("4_Button" is child 4), and showing
// or hiding all of a panel's children while its root stays alive.
class TREE {
 public:
  // Fills `dic` with the direct children of `dst` whose names start with a number
  // and an underscore: the child itself when T is GameObject, else its T component.
  template <class T>
  static void GetChildList(ChildMap<T>& dic, engine::GameObject* dst) {
    if (!dst) return;
    for (int i = 0; i < dst->childCount(); ++i) {
      engine::GameObject* child = dst->child(i);
      T* candidate = nullptr;
      if constexpr (std::is_same_v<T, engine::GameObject>) candidate = child;
      else candidate = child->GetComponent<T>();
      if (!candidate) continue;
      if (auto number = NumberOf(child->name())) dic.Add(*number, candidate);
    }
  }
  template <class T>
  static void GetChildList(ChildMap<T>& dic, engine::Transform* dst) {
    GetChildList(dic, dst ? dst->gameObject() : nullptr);
  }
  template <class T>
  static ChildMap<T> GetChildList(engine::GameObject* dst) {
    ChildMap<T> dic;
    GetChildList(dic, dst);
    return dic;
  }
  template <class T>
  static ChildMap<T> GetChildList(engine::Transform* dst) {
    return GetChildList<T>(dst ? dst->gameObject() : nullptr);
  }

  static bool SetActiveChildObject(engine::GameObject* parent, bool isActive);
  static bool SetActiveChildObject(engine::Transform* parent, bool isActive);
  static bool RemoveAllChildObject(engine::GameObject* parent);
  static bool RemoveAllChildObject(engine::Transform* parent);

  // The number before the first "_", read as a 32-bit integer with optional white
  // space and sign ("-1_X" is -1); none when there is no "_" or no number.
  static std::optional<int> NumberOf(const std::string& name);
};
