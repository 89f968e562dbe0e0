/*
 * Loads an SVG or PNG file as a sprite. LoadSprite, registered with Resources during static
 * initialisation, takes the size from the current ImageInfo, creates the sprite and then applies
 * the settings file beside the image, if there is one. The order matters, because the borders in
 * that file are checked against the size. Malformed settings throw AssetError.
 */
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/backend/ImageInfo.h"
#include "engine/core/Log.h"
#include "engine/io/AssetError.h"
#include "engine/io/Resources.h"
#include "engine/io/SceneFile.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// "UI/panel.svg" → "UI/panel.sprite.json": what the image itself cannot say.
std::string SidecarOf(const std::string& file) {
  // The name is cut at its first dot, so "a.b.svg" looks for "a.sprite.json".
  std::filesystem::path p(file);
  std::string name = p.filename().string();
  return (p.parent_path() / (name.substr(0, name.find('.')) + ".sprite.json")).string();
}

float Border(const nlohmann::json& border, const char* side, const std::string& file) {
  // A side that is left out counts as 0, so a sidecar may name just the sides it needs.
  if (!border.contains(side)) return 0;
  const auto& v = border[side];
  if (!v.is_number() || v.get<float>() < 0)
    throw AssetError(file + ": border \"" + side + "\" must be a number of 0 or more");
  return v.get<float>();
}

// The optional sidecar gives nine-slice borders in image pixels and the pivot:
//   { "border": { "left": 46, "right": 46, "top": 50, "bottom": 52 }, "pivot": [0.5, 0] }
void ApplySidecar(Sprite& sprite, const std::string& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return;
  nlohmann::json json = SceneFile::Parse(Resources::ReadFile(file), file);
  if (!json.is_object()) throw AssetError(file + ": a sprite's settings are one object");
  // Unknown keys are refused, so a misspelt setting is reported instead of silently having no
  // effect.
  for (const auto& [key, value] : json.items())
    if (key != "border" && key != "pivot") throw AssetError(file + ": unknown setting \"" + key + "\"");
  if (json.contains("border")) {
    const auto& b = json["border"];
    if (!b.is_object()) throw AssetError(file + ": \"border\" needs left, right, top and bottom");
    // The indices follow Sprite::border: left, bottom, right, top.
    sprite.border[0] = Border(b, "left", file);
    sprite.border[1] = Border(b, "bottom", file);
    sprite.border[2] = Border(b, "right", file);
    sprite.border[3] = Border(b, "top", file);
    // Opposite borders may meet but not overlap: on an image 100 wide, 46 + 46 = 92 passes and 60
    // + 50 = 110 throws.
    if (sprite.border[0] + sprite.border[2] > sprite.rect.width ||
        sprite.border[1] + sprite.border[3] > sprite.rect.height)
      throw AssetError(file + ": the borders are wider than the image");
  }
  if (json.contains("pivot")) {
    const auto& p = json["pivot"];
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
      throw AssetError(file + ": \"pivot\" is [x, y] in 0..1");
    sprite.pivot = {p[0].get<float>(), p[1].get<float>()};
  }
}

// A sprite file is the whole image, its natural size read by the running backend.
std::shared_ptr<Sprite> LoadSprite(const std::string& file) {
  auto texture = std::make_shared<Texture>();
  texture->file = file;
  if (ImageInfo* info = ImageInfo::Current()) {
    texture->size = info->ImageSize(file);
    if (texture->size.x <= 0 || texture->size.y <= 0) throw AssetError(file + ": cannot be read as an image");
  } else {
    Log::WarningOnce("sprite-size", "no image reader is running: sprites load with size 0");
  }
  auto sprite = Sprite::Create(texture);
  ApplySidecar(*sprite, SidecarOf(file));
  return sprite;
}

const bool registered = [] {
  Resources::RegisterLoader<Sprite>({"svg", "png"}, LoadSprite);
  return true;
}();

}  // namespace
}  // namespace engine
