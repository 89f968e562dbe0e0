/*
 * Measures text through one shared face that Font opens lazily and resizes on demand. Width goes
 * through Font on each call, while LineHeight remembers its answers by size and so mostly leaves
 * the face alone. Since the face has one size at a time, a pointer from Font is good for its size
 * only until a request for another.
 */
#include "engine/backend/media/TtfFontMetrics.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/backend/media/LatinEllipsis.h"
#include "engine/core/Log.h"

namespace engine {

TtfFontMetrics::TtfFontMetrics(std::string fontFile) : fontFile_(std::move(fontFile)) {
  // TTF_Init counts its callers, so every owner pairs it with its own TTF_Quit.
  if (TTF_Init() != 0) Log::Error("SDL_ttf: ", TTF_GetError());
}

TtfFontMetrics::~TtfFontMetrics() {
  // The face must be closed before TTF_Quit, which may shut the library down.
  if (face_) TTF_CloseFont(face_);
  TTF_Quit();
}

TTF_Font* TtfFontMetrics::Font(int pixelSize) {
  pixelSize = std::max(pixelSize, 1);
  if (!face_ && !missing_) {
    face_ = TTF_OpenFont(fontFile_.c_str(), pixelSize);
    // Remembered so that a missing font is not opened again on every call.
    missing_ = !face_;
    if (missing_) Log::WarningOnce("font:" + fontFile_, fontFile_ + ": cannot open the font: " + TTF_GetError());
    size_ = pixelSize;
  }
  if (face_ && size_ != pixelSize) {
    if (TTF_SetFontSize(face_, pixelSize) != 0) {
      Log::WarningOnce("font-size:" + std::to_string(pixelSize),
                       fontFile_ + ": cannot set " + std::to_string(pixelSize) + " px: " + TTF_GetError());
      // size_ keeps its old value, so the next request for this size tries again.
      return nullptr;
    }
    size_ = pixelSize;
  }
  return face_;
}

// Asked for every text every frame: kept per size rather than setting the face's size.
float TtfFontMetrics::LineHeight(int fontSize) {
  auto it = lineSkips_.find(fontSize);
  if (it != lineSkips_.end()) return it->second;
  TTF_Font* font = Font(fontSize);
  float skip = font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(fontSize);
  // The fallback, the font size itself, is not stored, so a later success can replace it.
  if (font) lineSkips_[fontSize] = skip;
  return skip;
}

float TtfFontMetrics::Width(const std::string& utf8, int fontSize) {
  TTF_Font* font = Font(fontSize);
  int w = 0, h = 0;
  if (!font || utf8.empty() || TTF_SizeUTF8(font, WithLatinEllipses(utf8).c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

}  // namespace engine
