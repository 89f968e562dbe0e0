#include "engine/app/WakeCheck.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/AssetChecks.h"
#include "engine/io/Prefab.h"
#include "engine/io/Resources.h"
#include "engine/io/SceneFile.h"
#include "engine/io/SceneManager.h"

namespace engine {
namespace {

WakeCheck::ScratchWorld& Maker() {
  static WakeCheck::ScratchWorld make;
  return make;
}

// Sends the log elsewhere while it lives.
class LogTo {
 public:
  explicit LogTo(Log::Sink sink) : previous_(Log::sink()) { Log::SetSink(std::move(sink)); }
  ~LogTo() { Log::SetSink(previous_); }
  LogTo(const LogTo&) = delete;
  LogTo& operator=(const LogTo&) = delete;

 private:
  Log::Sink previous_;
};

// A scratch world, made quietly: the first one made was heard out (see Run).
std::unique_ptr<Application> MakeScratch() {
  LogTo quiet([](LogLevel, const std::string&) {});
  return Maker()();
}

// While it lives, everything that goes wrong in the scratch world becomes a
// problem of the file being built at that moment, or else of the file under check;
// and every file a build reads is noted.
class Collector {
 public:
  Collector(World& world, std::string file, std::vector<std::string>& problems, std::set<std::string>& built)
      : world_(world),
        file_(std::move(file)),
        problems_(problems),
        log_([this](LogLevel level, const std::string& line) {
          if (level >= LogLevel::Warning) Add(line);
        }) {
    Log::ResetOnce();  // each file reports its own missing resources
    world.SetHookFailureSink([this](const HookFailure& failure) { Add(failure.describe()); });
    SceneFile::SetBuildObserver([&built](const std::string& file) { built.insert(file); });
  }
  ~Collector() {
    SceneFile::SetBuildObserver({});
    world_.SetHookFailureSink({});
  }
  Collector(const Collector&) = delete;
  Collector& operator=(const Collector&) = delete;

 private:
  void Add(const std::string& what) {
    const auto& building = SceneFile::filesBeingBuilt();
    std::string line = (building.empty() ? file_ : building.back()) + ": " + what;
    if (std::find(problems_.begin(), problems_.end(), line) == problems_.end()) problems_.push_back(line);
  }

  World& world_;
  std::string file_;
  std::vector<std::string>& problems_;
  LogTo log_;
};

// Whether the file builds at all; if not, the Scenes and Prefabs checks say why.
bool Builds(const std::string& file, bool isScene) {
  LogTo quiet([](LogLevel, const std::string&) {});
  try {
    nlohmann::json json = SceneFile::Parse(Resources::ReadFile(file), file);
    SceneFile::Check(isScene ? SceneFile::ObjectsOf(json, file) : nlohmann::json::array({json}), file);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// A scene's name is its path below Scenes/ ("Scenes/Title" is "Title").
std::string SceneName(const std::string& path) {
  const std::string folder = "Scenes/";
  return path.compare(0, folder.size(), folder) == 0 ? path.substr(folder.size()) : path;
}

void WakeScene(const std::string& path, const std::string& file, std::vector<std::string>& problems,
               std::set<std::string>& built) {
  std::unique_ptr<Application> app = MakeScratch();
  Collector collect(app->world(), file, problems, built);
  SceneManager::LoadNow(SceneName(path));
  app->RunFrame();
  app->Shutdown();
}

void WakePrefab(const std::string& path, const std::string& file, std::vector<std::string>& problems) {
  std::unique_ptr<Application> app = MakeScratch();
  std::set<std::string> built;
  Collector collect(app->world(), file, problems, built);
  World& world = app->world();
  world.BeginConstruction();
  Instantiate(Resources::Load<Prefab>(path));
  world.EndConstruction(WakeMode::AwakeOnly);
  app->Shutdown();
}

}  // namespace

void WakeCheck::SetScratchWorld(ScratchWorld make) { Maker() = std::move(make); }

std::vector<std::string> WakeCheck::Run() {
  if (!Maker()) return {"no scratch world to wake the scenes in (the launcher makes one)"};
  std::vector<std::string> problems;
  {
    // What making one says is said once, not for every file.
    LogTo hear([&problems](LogLevel level, const std::string& line) {
      if (level >= LogLevel::Warning) problems.push_back("making the scratch world: " + line);
    });
    Maker()()->Shutdown();
  }
  std::set<std::string> built;
  for (const std::string& path : Resources::ListPaths("scene.json")) {
    std::string file = Resources::FindFile(path, {"scene.json"}).value_or(path);
    if (Builds(file, true)) WakeScene(path, file, problems, built);
  }
  for (const std::string& path : Resources::ListPaths("prefab.json")) {
    std::string file = Resources::FindFile(path, {"prefab.json"}).value_or(path);
    if (!built.count(file) && Builds(file, false)) WakePrefab(path, file, problems);
  }
  return problems;
}

ENGINE_REGISTER_ASSET_CHECK(Wiring, [](std::vector<std::string>& problems) {
  for (std::string& p : WakeCheck::Run()) problems.push_back(std::move(p));
});

}  // namespace engine
