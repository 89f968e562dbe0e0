#include "engine/backend/media/SdlImageInfo.h"

#include <SDL_image.h>

#include <filesystem>

#include "engine/backend/media/ImageHeader.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace engine {

SdlImageInfo::SdlImageInfo() { IMG_Init(IMG_INIT_PNG); }
SdlImageInfo::~SdlImageInfo() { IMG_Quit(); }

std::string SdlImageInfo::ResolveFile(const std::string& key) {
  std::error_code ec;
  if (std::filesystem::is_regular_file(key, ec)) return key;
  return Resources::FindFile(key, {"svg", "png"}).value_or("");
}

Vec2 SdlImageInfo::ImageSize(const std::string& file) {
  auto it = sizes_.find(file);
  if (it != sizes_.end()) return it->second;
  Vec2 size;
  // The header gives the size without rasterising; an SVG decoded without a size
  // comes out at its own width and height.
  if (auto header = ImageHeader::Size(file)) {
    size = *header;
  } else if (SDL_Surface* surface = IMG_Load(file.c_str())) {
    size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
    SDL_FreeSurface(surface);
  } else {
    Log::WarningOnce("image:" + file, file + ": cannot be read as an image: " + IMG_GetError());
  }
  sizes_[file] = size;
  return size;
}

}  // namespace engine
