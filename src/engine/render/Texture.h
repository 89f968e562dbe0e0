#pragma once
#include <string>

#include "engine/core/Vec2.h"

namespace engine {

// An image file as the backend draws it: its resource file and its natural size in
// reference pixels (an SVG's width and height, a PNG's pixels).
struct Texture {
  std::string file;
  Vec2 size;
};

}  // namespace engine
