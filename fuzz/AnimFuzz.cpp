#include <cstdint>
#include <string>

#include "FuzzQuiet.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/io/AssetError.h"
#include "engine/io/LoadContext.h"
#include "engine/io/SceneFile.h"

// Any bytes as an animator controller and as a clip file: loaded, or an AssetError
// naming the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  std::string text(reinterpret_cast<const char*>(data), size);
  for (const char* file : {"Fuzz.controller.json", "Fuzz.clip.json"}) {
    try {
      nlohmann::json json = engine::SceneFile::Parse(text, file);
      engine::LoadContext ctx(file);
      if (std::string(file).find("controller") != std::string::npos) engine::AnimatorController::FromJson(json, ctx);
      else engine::AnimationClip::FromJson(json, ctx);
    } catch (const engine::AssetError&) {
    }
  }
  return 0;
}
