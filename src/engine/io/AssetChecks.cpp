#include "engine/io/AssetChecks.h"

#include <algorithm>

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/SceneFile.h"
#include "engine/io/SceneManager.h"

namespace engine {
namespace {

std::vector<std::pair<std::string, AssetChecks::Check>>& Registry() {
  static std::vector<std::pair<std::string, AssetChecks::Check>> checks;
  return checks;
}

// Collects the warnings and errors logged while it lives, each prefixed.
class LogCapture {
 public:
  LogCapture(std::vector<std::string>& into, std::string prefix) : previous_(Log::sink()) {
    Log::SetSink([&into, prefix](LogLevel level, const std::string& line) {
      if (level >= LogLevel::Warning) into.push_back(prefix + line);
    });
  }
  ~LogCapture() { Log::SetSink(previous_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

 private:
  Log::Sink previous_;
};

// Builds every file of one kind into a scratch world: does it load, and does every
// resource it names exist?
void CheckObjectFiles(const std::string& extension, bool isScene, std::vector<std::string>& problems) {
  for (const std::string& path : Resources::ListPaths(extension)) {
    std::string file = Resources::FindFile(path, {extension}).value_or(path);
    LogCapture capture(problems, file + ": ");
    Log::ResetOnce();  // a resource missing from two files is reported for each
    try {
      nlohmann::json json = SceneFile::Parse(Resources::ReadFile(file), file);
      if (!isScene && !json.is_object()) {
        problems.push_back(file + ": a prefab is one object");
        continue;
      }
      SceneFile::Check(isScene ? SceneFile::ObjectsOf(json, file) : nlohmann::json::array({json}), file);
    } catch (const std::exception& e) {
      problems.push_back(e.what());
    }
  }
}

// The scene list must be there and name scenes that are: without it the game has no
// start scene.
void CheckSceneList(std::vector<std::string>& problems) {
  const std::size_t before = problems.size();
  {
    LogCapture capture(problems, "");  // a missing or broken list is logged naming the file
    SceneManager::ReloadSceneList();
  }
  auto file = Resources::FindFile("Scenes/SceneList", {"json"});
  if (!file || problems.size() > before) return;
  const auto& list = SceneManager::sceneList();
  if (list.empty()) problems.push_back(*file + ": lists no scene, so the game has no start scene");
  for (const std::string& name : list)
    if (!Resources::FindFile("Scenes/" + name, {"scene.json"}))
      problems.push_back(*file + ": lists \"" + name + "\", but there is no Scenes/" + name + ".scene.json");
}

}  // namespace

bool AssetChecks::Register(std::string name, Check check) {
  Registry().emplace_back(std::move(name), std::move(check));
  return true;
}

std::vector<std::string> AssetChecks::names() {
  std::vector<std::string> out;
  for (const auto& entry : Registry()) out.push_back(entry.first);
  return out;
}

std::vector<std::string> AssetChecks::RunAll() { return Run(names()); }

std::vector<std::string> AssetChecks::Run(const std::vector<std::string>& only) {
  std::vector<std::string> all;
  for (const auto& [name, check] : Registry()) {
    if (std::find(only.begin(), only.end(), name) == only.end()) continue;
    std::vector<std::string> problems;
    Log::ResetOnce();  // a resource missing in two files is reported for each
    try {
      LogCapture capture(problems, "");
      check(problems);
    } catch (const std::exception& e) {
      problems.push_back(e.what());
    }
    for (const auto& p : problems) all.push_back(name + ": " + p);
  }
  return all;
}

ENGINE_REGISTER_ASSET_CHECK(Scenes, [](std::vector<std::string>& problems) {
  CheckSceneList(problems);
  CheckObjectFiles("scene.json", true, problems);
});
ENGINE_REGISTER_ASSET_CHECK(Prefabs, [](std::vector<std::string>& problems) {
  CheckObjectFiles("prefab.json", false, problems);
});

}  // namespace engine
