/*
 * Destroys root objects from last to first, and lists them as pointers the scene still owns.
 */
#include "engine/core/Scene.h"

namespace engine {

Scene::~Scene() {
  while (!roots_.empty()) roots_.pop_back();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (const auto& r : roots_) out.push_back(r.get());
  return out;
}

}  // namespace engine
