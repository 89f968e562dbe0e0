#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/io/AssetError.h"

namespace engine {

class GameObject;

// State of one scene or prefab file while it is turned into objects: where we are
// (for messages) and the references to resolve once every object exists.
class LoadContext {
 public:
  explicit LoadContext(std::string file) : file_(std::move(file)) {}

  const std::string& file() const { return file_; }
  const std::string& objectPath() const { return objectPath_; }
  void objectPath(std::string path) { objectPath_ = std::move(path); }
  std::string field() const { return field_; }
  void field(std::string name) { field_ = std::move(name); }

  [[noreturn]] void Fail(const std::string& message) const;

  // Roots of the file: reference paths start at one of them.
  std::vector<GameObject*>& roots() { return roots_; }
  GameObject* Resolve(const std::string& path) const;
  void Defer(std::function<void()> resolve) { deferred_.push_back(std::move(resolve)); }
  void RunDeferred();

 private:
  std::string file_;
  std::string objectPath_;
  std::string field_;
  std::vector<GameObject*> roots_;
  std::vector<std::function<void()>> deferred_;
};

}  // namespace engine
