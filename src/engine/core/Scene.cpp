#include "engine/core/Scene.h"

#include "engine/core/PathSegment.h"

namespace engine {

Scene::~Scene() {
  while (!roots_.empty()) roots_.pop_back();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (const auto& r : roots_) out.push_back(r.get());
  return out;
}

GameObject* Scene::FindRoot(const std::string& nameWithIndex) const {
  PathSegment seg = PathSegment::Parse(nameWithIndex);
  int seen = 0;
  for (const auto& r : roots_)
    if (r->name() == seg.name && seen++ == seg.index) return r.get();
  return nullptr;
}

}  // namespace engine
