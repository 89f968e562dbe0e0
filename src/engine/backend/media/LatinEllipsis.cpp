/*
 * Replaces each ellipsis character that stands in Latin text with three full stops and copies all
 * other bytes unchanged. The scan finds the ellipses by their UTF-8 bytes, and the code point next
 * to each one, decoded from the original string, settles which form is written.
 */
#include "engine/backend/media/LatinEllipsis.h"

namespace engine {
namespace {

constexpr const char* kEllipsis = "\xE2\x80\xA6";
constexpr char32_t kFirstCjk = 0x2E80;

// The code point that ends just before `end`, read backwards over continuation bytes.
char32_t PointBefore(const std::string& s, std::size_t end) {
  std::size_t start = end;
  while (start > 0 && (static_cast<unsigned char>(s[start - 1]) & 0xC0) == 0x80) --start;
  if (start > 0) --start;
  auto lead = static_cast<unsigned char>(s[start]);
  // The lead byte tells how many bytes follow and which of its bits count: for E2 80 A6, extra is
  // 2, the mask 0x0F keeps 2, and the two continuation bytes bring the point to 0x2026.
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  char32_t point = extra ? lead & (0x3F >> extra) : lead;
  for (int k = 1; k <= extra && start + k < end; ++k)
    point = (point << 6) | (static_cast<unsigned char>(s[start + k]) & 0x3F);
  return point;
}

char32_t PointAt(const std::string& s, std::size_t at) {
  std::size_t end = at + 1;
  while (end < s.size() && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) ++end;
  return PointBefore(s, end);
}

bool LatinAround(const std::string& s, std::size_t at, std::size_t after) {
  // The character before decides alone when there is one; text that is nothing but an ellipsis
  // counts as Latin.
  if (at > 0) return PointBefore(s, at) < kFirstCjk;
  return after >= s.size() || PointAt(s, after) < kFirstCjk;
}

}  // namespace

std::string WithLatinEllipses(const std::string& utf8) {
  if (utf8.find(kEllipsis) == std::string::npos) return utf8;
  std::string out;
  out.reserve(utf8.size() + 8);
  std::size_t from = 0;
  for (std::size_t at = utf8.find(kEllipsis); at != std::string::npos; at = utf8.find(kEllipsis, from)) {
    out.append(utf8, from, at - from);
    from = at + 3;
    out += LatinAround(utf8, at, from) ? "..." : kEllipsis;
  }
  out.append(utf8, from, std::string::npos);
  return out;
}

}  // namespace engine
