#include "engine/core/Log.h"
#include "engine/io/AssetError.h"
#include "engine/io/Resources.h"
#include "engine/render/ImageInfo.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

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
  return Sprite::Create(texture);
}

const bool registered = [] {
  Resources::RegisterLoader<Sprite>({"svg", "png"}, LoadSprite);
  return true;
}();

}  // namespace
}  // namespace engine
