#pragma once
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/backend/DrawList.h"

namespace engine {

class TtfFontMetrics;

// Renders a draw list offscreen with SDL's software renderer (no display needed, so
// it works headless and in CI) and saves it as PNG.
class Screenshot {
 public:
  struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  };
  using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

  // An RGBA surface of `width` x `height` pixels with the list drawn letterboxed.
  static Surface Render(const DrawList& list, TtfFontMetrics& fonts, int width = kReferenceWidth,
                        int height = kReferenceHeight);
  // Renders at the reference size and writes `file`; false (logged) on failure.
  static bool Save(const DrawList& list, TtfFontMetrics& fonts, const std::string& file);
};

}  // namespace engine
