#pragma once
#include <map>
#include <string>

#include "engine/backend/FontMetrics.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The game's one font (the bold Noto Sans CJK covers Hangul, kana, kanji and Latin)
// through SDL_ttf: one open face, set to the pixel size each request asks for. A face
// per size held about 2.5 MB of FreeType's and HarfBuzz's tables each and took a
// millisecond or two to open, and a screen uses a dozen sizes. SDL_ttf needs no
// display, so the headless backend measures exactly as the window draws.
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

  // The face set to `pixelSize` (opened on first use), or null when the font is
  // missing (logged once). It keeps that size until the next call asks for another.
  TTF_Font* Font(int pixelSize);

 private:
  std::string fontFile_;
  TTF_Font* face_ = nullptr;
  bool missing_ = false;
  int size_ = 0;
  std::map<int, float> lineSkips_;  // by pixel size
};

}  // namespace engine
