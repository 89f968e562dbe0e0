/*
 * Measures and decodes single UTF-8 sequences; Decode relies on Length, which gives 1 for a
 * malformed or cut-off sequence.
 */
#include "engine/render/Utf8.h"

namespace engine {

std::size_t Utf8::Length(const std::string& text, std::size_t at) {
  auto b = static_cast<unsigned char>(text[at]);
  std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
  if (at + n > text.size()) return 1;
  for (std::size_t i = 1; i < n; ++i)
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
  return n;
}

char32_t Utf8::Decode(const std::string& text, std::size_t at) {
  std::size_t n = Length(text, at);
  auto b = static_cast<unsigned char>(text[at]);
  if (n == 1) return b;
  // The mask keeps the lead byte's payload: with n = 3 it is 0x0F, so E2 82 AC becomes 0x20AC.
  char32_t c = b & (0x7F >> n);
  for (std::size_t i = 1; i < n; ++i) c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  return c;
}

}  // namespace engine
