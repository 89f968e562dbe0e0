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
  for (auto& [size, font] : fonts_)
    if (font) TTF_CloseFont(font);
  TTF_Quit();
}

TTF_Font* TtfFontMetrics::Font(int pixelSize) {
  pixelSize = std::max(pixelSize, 1);
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), pixelSize);
  if (!font) Log::WarningOnce("font:" + fontFile_, fontFile_ + ": cannot open the font: " + TTF_GetError());
  fonts_[pixelSize] = font;
  return font;
}

float TtfFontMetrics::LineHeight(int fontSize) {
  TTF_Font* font = Font(fontSize);
  return font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(fontSize);
}

float TtfFontMetrics::Width(const std::string& utf8, int fontSize) {
  TTF_Font* font = Font(fontSize);
  int w = 0, h = 0;
  if (!font || utf8.empty() || TTF_SizeUTF8(font, WithLatinEllipses(utf8).c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

}  // namespace engine
