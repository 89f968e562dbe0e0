#pragma once
#include <string>

namespace engine {

// Measures text in the game's font, filled in by the backend (SDL_ttf needs no
// display, so headless layout matches the window's). Sizes are reference pixels.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual float LineHeight(int fontSize) = 0;
  // Width of one line of UTF-8 text (no line feeds).
  virtual float Width(const std::string& utf8, int fontSize) = 0;

  static FontMetrics* Current();
  static void SetCurrent(FontMetrics* metrics);
};

}  // namespace engine
