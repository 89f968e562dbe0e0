#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Vec3.h"

namespace engine {

class GameObject;

// A template of objects, loaded from "<path>.prefab.json": one root object with its
// components and children, in the same form as a scene's objects.
class Prefab {
 public:
  Prefab(std::string file, nlohmann::json root) : file_(std::move(file)), root_(std::move(root)) {}

  const std::string& file() const { return file_; }
  const nlohmann::json& root() const { return root_; }
  std::string name() const;

 private:
  std::string file_;
  nlohmann::json root_;
};

// Makes a copy of the prefab at a world position and rotation (Euler degrees) under
// `parent` (or as a root of the active scene). The copy's root takes the prefab
// root's name. Returns null, with the file and object named in the log, if the
// prefab is broken.
GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, GameObject* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Vec3 position, Vec3 rotation,
                        GameObject* parent = nullptr);

}  // namespace engine
