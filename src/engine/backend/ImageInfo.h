#pragma once
#include <string>

#include "engine/core/Vec2.h"

namespace engine {

// Natural sizes of image files, filled in by the backend (SDL_image reads them
// headless too). Sprites ask it when they load.
class ImageInfo {
 public:
  virtual ~ImageInfo() = default;
  // Width and height in reference pixels; (0, 0) when the file cannot be read.
  virtual Vec2 ImageSize(const std::string& file) = 0;

  static ImageInfo* Current();
  static void SetCurrent(ImageInfo* info);
};

}  // namespace engine
