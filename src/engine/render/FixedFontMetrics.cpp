/*
 * Measures text by adding up fixed widths per code point, without a font.
 */
#include "engine/render/FixedFontMetrics.h"

#include "engine/render/Utf8.h"

namespace engine {

float FixedFontMetrics::Width(const std::string& utf8, int fontSize) {
  float w = 0;
  // At size 20, one Latin letter and one Hangul syllable give 10 + 20 = 30.
  for (std::size_t i = 0; i < utf8.size(); i += Utf8::Length(utf8, i))
    w += Utf8::IsWide(Utf8::Decode(utf8, i)) ? fontSize : fontSize * 0.5f;
  return w;
}

FontMetrics& FixedFontMetrics::CurrentOrFixed() {
  static FixedFontMetrics fixed;
  FontMetrics* current = FontMetrics::Current();
  return current ? *current : fixed;
}

}  // namespace engine
