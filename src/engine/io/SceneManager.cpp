/*
 * Swaps the active scene, at the end of a frame or at once. LoadScene and LoadSceneAsync only
 * record a request; a task armed on the world calls LoadNow when the frames have run out. LoadNow
 * reads the file, replaces the old scene, builds the new one and raises sceneLoaded. One request
 * can be pending at a time, and it counts only for the world that made it. The scene list is read
 * on first need and turns build indices into names.
 */
#include "engine/io/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/AssetError.h"
#include "engine/io/Resources.h"
#include "engine/io/SceneFile.h"

namespace engine {
namespace {

struct PendingLoad {
  std::uint64_t world = 0;  // the id of the world that asked
  std::string name;
  int framesLeft = 0;
};

// Set while the outgoing scene is torn down: a load its OnDestroy asks for is refused.
bool& TearingDown() {
  static bool value = false;
  return value;
}

// An AssetError names its file; anything else the reader threw is named here.
void LogBroken(const std::string& file, const std::exception& e) {
  if (dynamic_cast<const AssetError*>(&e)) Log::Error(e.what());
  else Log::Error(file, ": ", e.what());
}

PendingLoad& Pending() {
  static PendingLoad pending;
  return pending;
}

std::vector<std::string>& List() {
  static std::vector<std::string> list;
  return list;
}
bool& ListLoaded() {
  static bool loaded = false;
  return loaded;
}

// The task arms itself again while frames are left. LoadScene asks with 0 and loads at the next
// end of frame; LoadSceneAsync asks with 1, so the first run counts down to 0 and the second
// loads. A request from another world is ignored.
void ArmEndOfFrame() {
  World::Current().SetEndOfFrameTask([] {
    PendingLoad& p = Pending();
    if (p.world != World::Current().id() || p.name.empty()) return;
    if (p.framesLeft > 0) {
      --p.framesLeft;
      ArmEndOfFrame();
      return;
    }
    // The name is copied and the request cleared before loading, so that objects waking in the new
    // scene can ask for another load.
    std::string name = p.name;
    p = PendingLoad{};
    SceneManager::LoadNow(name);
  });
}

bool Request(const std::string& name, int frames) {
  PendingLoad& p = Pending();
  // The first request wins. One left over from another world does not block and is overwritten
  // below.
  if (p.world == World::Current().id() && !p.name.empty()) {
    Log::Warning("scene load of \"", name, "\" ignored: \"", p.name, "\" is already loading");
    return false;
  }
  if (TearingDown()) {
    Log::Warning("scene load of \"", name, "\" ignored: asked while the outgoing scene is torn down");
    return false;
  }
  p = PendingLoad{World::Current().id(), name, frames};
  ArmEndOfFrame();
  return true;
}

// The pointer refers into the scene list and holds only until the list is reloaded.
const std::string* NameAt(int buildIndex) {
  const auto& list = SceneManager::sceneList();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
    Log::Error("no scene with build index ", buildIndex);
    return nullptr;
  }
  return &list[buildIndex];
}

}  // namespace

bool SceneManager::LoadScene(const std::string& name) { return Request(name, 0); }

bool SceneManager::LoadScene(int buildIndex) {
  const std::string* name = NameAt(buildIndex);
  return name && LoadScene(*name);
}

bool SceneManager::LoadSceneAsync(const std::string& name) { return Request(name, 1); }

bool SceneManager::LoadSceneAsync(int buildIndex) {
  const std::string* name = NameAt(buildIndex);
  return name && LoadSceneAsync(*name);
}

Scene* SceneManager::GetActiveScene() { return World::Current().activeScene(); }

bool SceneManager::loadPending() {
  const PendingLoad& p = Pending();
  return p.world == World::Current().id() && !p.name.empty();
}

bool SceneManager::LoadNow(const std::string& name) {
  World& world = World::Current();
  nlohmann::json objects = nlohmann::json::array();
  bool ok = true;
  // The file is read and parsed before the old scene goes, but a failure does not keep the old
  // scene: it is still replaced, the new one stays empty and the result is false.
  auto file = Resources::FindFile("Scenes/" + name, {"scene.json"});
  try {
    if (!file) throw AssetError("no scene named \"" + name + "\" (Scenes/" + name + ".scene.json)");
    nlohmann::json json = SceneFile::Parse(Resources::ReadFile(*file), *file);
    // Copied, because `json` ends with this block and the result refers into it.
    objects = SceneFile::ObjectsOf(json, *file);
  } catch (const std::exception& e) {
    LogBroken(file.value_or("Scenes/" + name), e);
    ok = false;
  }
  TearingDown() = true;
  world.ReplaceActiveScene(name, BuildIndexOf(name));
  TearingDown() = false;
  if (ok) {
    try {
      // Built after the teardown flag is cleared, so load requests made while waking are accepted.
      SceneFile::Build(objects, *file, nullptr);
    } catch (const std::exception& e) {
      LogBroken(*file, e);
      ok = false;
    }
  }
  // Raised after a failed load too. A handler that throws is logged and does not change the
  // result.
  try {
    world.sceneLoaded.Raise(*world.activeScene());
  } catch (const std::exception& e) {
    Log::Error("scene-loaded handler for \"", name, "\": ", e.what());
  }
  return ok;
}

void SceneManager::ReloadSceneList() {
  List().clear();
  // Set before reading, so a missing or broken list is reported once and not read again at each
  // lookup.
  ListLoaded() = true;
  auto file = Resources::FindFile("Scenes/SceneList", {"json"});
  if (!file) {
    Log::Error("no scene list (Scenes/SceneList.json)");
    return;
  }
  try {
    auto json = SceneFile::Parse(Resources::ReadFile(*file), *file);
    if (!json.contains("scenes") || !json["scenes"].is_array()) throw AssetError(*file + ": needs a \"scenes\" list");
    for (const auto& s : json["scenes"]) {
      if (!s.is_string()) throw AssetError(*file + ": scene names are text");
      // Names added before a bad entry stay in the list.
      List().push_back(s.get<std::string>());
    }
  } catch (const std::exception& e) {
    LogBroken(*file, e);
  }
}

const std::vector<std::string>& SceneManager::sceneList() {
  if (!ListLoaded()) ReloadSceneList();
  return List();
}

// A name listed twice gives its first index, and an unlisted one -1; LoadNow still loads a scene
// that is not in the list.
int SceneManager::BuildIndexOf(const std::string& name) {
  const auto& list = sceneList();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == name) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
