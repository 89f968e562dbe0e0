#pragma once
#include <map>
#include <string>

#include "engine/backend/FontMetrics.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The game's one font (the bold Noto Sans CJK covers Hangul, kana, kanji and Latin)
// through SDL_ttf, one open face per pixel size. SDL_ttf needs no display, so the
// headless backend measures exactly as the window draws.
class TtfFontMetrics : public FontMetrics {
 public:
  // Where Debian's fonts-noto-cjk installs it. The collection's first face is the
  // Japanese one: every face holds the same Hangul and Latin, and this one draws
  // the kanji of the Japanese texts in their Japanese forms.
  static constexpr const char* kDefaultFontFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

  explicit TtfFontMetrics(std::string fontFile = kDefaultFontFile);
  ~TtfFontMetrics() override;
  TtfFontMetrics(const TtfFontMetrics&) = delete;
  TtfFontMetrics& operator=(const TtfFontMetrics&) = delete;

  float LineHeight(int fontSize) override;
  float Width(const std::string& utf8, int fontSize) override;

  // The face at `pixelSize` (opened on first use), or null when the font is missing
  // (logged once).
  TTF_Font* Font(int pixelSize);

 private:
  std::string fontFile_;
  std::map<int, TTF_Font*> fonts_;
};

}  // namespace engine
