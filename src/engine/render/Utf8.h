#pragma once
#include <cstddef>
#include <string>

namespace engine {

// Steps through UTF-8 text one code point at a time; a broken byte counts as one
// character, so bad text lays out instead of failing.
class Utf8 {
 public:
  // Length in bytes of the code point starting at `at`.
  static std::size_t Length(const std::string& text, std::size_t at);
  static char32_t Decode(const std::string& text, std::size_t at);
  // East Asian characters that take a whole em and may break a line anywhere.
  static bool IsWide(char32_t c) { return c >= 0x1100 && c != 0xFEFF; }
};

}  // namespace engine
