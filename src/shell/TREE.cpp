#include "shell/TREE.h"

#include "data/SheetNumber.h"
#include "engine/core/World.h"

namespace {
engine::GameObject* ObjectOf(engine::Transform* t) { return t ? t->gameObject() : nullptr; }
}  // namespace

std::optional<int> TREE::NumberOf(const std::string& name) {
  auto underscore = name.find('_');
  if (underscore == std::string::npos) return std::nullopt;
  // The same reading as a sheet's whole numbers: white space, a sign, 32 bits.
  auto number = SheetNumber::ReadInt(std::string_view(name).substr(0, underscore));
  return number ? std::optional<int>(*number) : std::nullopt;
}

bool TREE::SetActiveChildObject(engine::GameObject* parent, bool isActive) {
  if (!parent) return false;
  // The count is read at every step: a child's OnEnable may add or remove children.
  for (int i = 0; i < parent->childCount(); ++i) parent->child(i)->SetActive(isActive);
  return true;
}

bool TREE::SetActiveChildObject(engine::Transform* parent, bool isActive) {
  return SetActiveChildObject(ObjectOf(parent), isActive);
}

bool TREE::RemoveAllChildObject(engine::GameObject* parent) {
  if (!parent) return false;
  const int count = parent->childCount();
  for (int i = 0; i < count; ++i) engine::Destroy(parent->child(i));
  return true;
}

bool TREE::RemoveAllChildObject(engine::Transform* parent) { return RemoveAllChildObject(ObjectOf(parent)); }
