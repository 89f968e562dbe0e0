#pragma once
#include "engine/backend/FontMetrics.h"

namespace engine {

// Metrics without a font file: every narrow character is half the font size wide,
// every wide one (Hangul, kana, kanji) the whole size, and a line is 1.2 sizes
// tall. Layout falls back to it when no backend has installed real metrics, and
// tests use it for widths they can work out by hand.
class FixedFontMetrics : public FontMetrics {
 public:
  float LineHeight(int fontSize) override { return fontSize * 1.2f; }
  float Width(const std::string& utf8, int fontSize) override;

  // The installed metrics, or a shared FixedFontMetrics when there are none.
  static FontMetrics& CurrentOrFixed();
};

}  // namespace engine
