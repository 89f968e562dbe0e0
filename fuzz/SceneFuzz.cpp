#include <cstdint>
#include <memory>
#include <string>

#include "FuzzQuiet.h"
#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/io/AssetError.h"
#include "engine/io/SceneFile.h"

// Any bytes as a scene file, then its object list built with the registered
// component types into a scratch world and torn down: a broken file is an AssetError
// naming it, never a crash. A file whose root is an object stands for a prefab.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  // Scenes build inside a running game: a headless one with no assets, kept for the run.
  static auto* app = new engine::Application(std::make_unique<engine::HeadlessBackend>(), engine::ApplicationConfig{});
  (void)app;
  const std::string file = "Scenes/Fuzz.scene.json";
  try {
    nlohmann::json json = engine::SceneFile::Parse(std::string(reinterpret_cast<const char*>(data), size), file);
    bool prefab = json.is_object() && !json.contains("objects");
    engine::SceneFile::Check(prefab ? nlohmann::json::array({json}) : engine::SceneFile::ObjectsOf(json, file), file);
  } catch (const engine::AssetError&) {
  }
  return 0;
}
