#include "shell/TREE.h"

#include <cctype>
#include <climits>

#include "engine/core/World.h"

namespace {
engine::GameObject* ObjectOf(engine::Transform* t) { return t ? t->gameObject() : nullptr; }
}  // namespace

std::optional<int> TREE::NumberOf(const std::string& name) {
  auto underscore = name.find('_');
  if (underscore == std::string::npos) return std::nullopt;
  std::string piece = name.substr(0, underscore);
  std::size_t i = 0, end = piece.size();
  auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (i < end && space(piece[i])) ++i;
  while (end > i && space(piece[end - 1])) --end;
  bool negative = false;
  if (i < end && (piece[i] == '+' || piece[i] == '-')) negative = piece[i++] == '-';
  if (i == end) return std::nullopt;
  long long value = 0;
  for (; i < end; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(piece[i]))) return std::nullopt;
    value = value * 10 + (piece[i] - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
  }
  value = negative ? -value : value;
  if (value < INT_MIN || value > INT_MAX) return std::nullopt;
  return static_cast<int>(value);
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
