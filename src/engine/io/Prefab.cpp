/*
 * Loads prefab files through Resources and builds copies of them as live objects. A static
 * initializer registers the loader, which keeps the parsed JSON as the template. Both Instantiate
 * overloads go through Build, which hands that JSON to the scene-file builder and turns an
 * AssetError into a log entry and a null result.
 */
#include "engine/io/Prefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/AssetError.h"
#include "engine/io/Resources.h"
#include "engine/io/SceneFile.h"

namespace engine {
namespace {

bool RegisterPrefabLoader() {
  Resources::RegisterLoader<Prefab>({"prefab.json"}, [](const std::string& file) {
    auto json = SceneFile::Parse(Resources::ReadFile(file), file);
    // Build later passes this value on as a single scene object, so a list or bare value is
    // refused at load.
    if (!json.is_object()) throw AssetError(file + ": a prefab is one object");
    return std::make_shared<Prefab>(file, std::move(json));
  });
  return true;
}
const bool prefabLoaderRegistered = RegisterPrefabLoader();

}  // namespace

std::string Prefab::name() const {
  (void)prefabLoaderRegistered;
  return root_.contains("name") && root_["name"].is_string() ? root_["name"].get<std::string>()
                                                             : GameObject::kDefaultName;
}

namespace {
GameObject* Build(const std::shared_ptr<Prefab>& prefab, GameObject* parent,
                  const std::function<void(GameObject&)>& place) {
  if (!prefab) {
    Log::Error("Instantiate: no prefab");
    return nullptr;
  }
  try {
    // The builder takes a list of roots, so the template is copied into a list of one and the
    // single result taken from the front; the prefab itself stays unchanged for the next copy.
    return SceneFile::Build(nlohmann::json::array({prefab->root()}), prefab->file(), parent, place).front();
  } catch (const AssetError& e) {
    Log::Error(e.what());
    return nullptr;
  }
}
}  // namespace

GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, GameObject* parent) { return Build(prefab, parent, {}); }

GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Vec3 position, Vec3 rotation, GameObject* parent) {
  return Build(prefab, parent, [&](GameObject& root) {
    root.transform()->position(position);
    root.transform()->localEulerAngles(rotation);
  });
}

}  // namespace engine
