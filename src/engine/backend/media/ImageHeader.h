#pragma once
#include <optional>
#include <string>

#include "engine/core/Vec2.h"

namespace engine {

// An image's natural size read from the start of its file, without decoding it:
// a PNG's IHDR, or an SVG root's width and height when both are whole numbers of
// pixels (every SVG of ours). Anything else is left to the full decoder, so a
// size read here always equals the size SDL_image would give.
class ImageHeader {
 public:
  static std::optional<Vec2> Size(const std::string& file);

  // The same, from the first bytes of a file (exposed for tests).
  static std::optional<Vec2> PngSize(const std::string& head);
  static std::optional<Vec2> SvgSize(const std::string& head);
};

}  // namespace engine
