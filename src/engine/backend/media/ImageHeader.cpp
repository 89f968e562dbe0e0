#include "engine/backend/media/ImageHeader.h"

#include <cctype>
#include <fstream>

namespace engine {
namespace {

// The root element of an SVG of ours opens within its first bytes; one whose
// root lies further in goes to the full decoder.
constexpr std::size_t kHeadBytes = 4096;

bool EndsWith(const std::string& s, const char* suffix) {
  std::size_t n = std::char_traits<char>::length(suffix);
  return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

std::string ReadHead(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::string head(kHeadBytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  return head;
}

unsigned BigEndian32(const std::string& s, std::size_t at) {
  unsigned v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
  return v;
}

// The value of attribute `name` inside one start tag; none when absent.
std::optional<std::string> Attribute(const std::string& tag, const std::string& name) {
  for (std::size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
    if (!std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;  // part of another name
    std::size_t p = at + name.size();
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (p >= tag.size() || tag[p] != '=') continue;
    ++p;
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) return std::nullopt;
    std::size_t end = tag.find(tag[p], p + 1);
    if (end == std::string::npos) return std::nullopt;
    return tag.substr(p + 1, end - p - 1);
  }
  return std::nullopt;
}

// "1080" or "1080px": whole pixels. Units, fractions and percentages are the
// decoder's business.
std::optional<float> WholePixels(std::string value) {
  if (EndsWith(value, "px")) value.resize(value.size() - 2);
  if (value.empty() || value.size() > 6) return std::nullopt;
  for (char c : value)
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
  int pixels = std::stoi(value);
  if (pixels <= 0) return std::nullopt;
  return static_cast<float>(pixels);
}

}  // namespace

std::optional<Vec2> ImageHeader::PngSize(const std::string& head) {
  static const std::string signature("\x89PNG\r\n\x1a\n", 8);
  if (head.size() < 24 || head.compare(0, 8, signature) != 0 || head.compare(12, 4, "IHDR") != 0) return std::nullopt;
  unsigned w = BigEndian32(head, 16), h = BigEndian32(head, 20);
  if (w == 0 || h == 0 || w > 1u << 20 || h > 1u << 20) return std::nullopt;
  return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

std::optional<Vec2> ImageHeader::SvgSize(const std::string& head) {
  // Only a root that nothing but white space and an XML declaration precede: a
  // comment or a doctype may hide another "<svg" or change the units.
  std::size_t open = head.find_first_not_of(" \t\r\n");
  if (open != std::string::npos && head.compare(open, 5, "<?xml") == 0) {
    std::size_t end = head.find("?>", open);
    open = end == std::string::npos ? end : head.find_first_not_of(" \t\r\n", end + 2);
  }
  if (open == std::string::npos || head.compare(open, 4, "<svg") != 0 || open + 4 >= head.size() ||
      !std::isspace(static_cast<unsigned char>(head[open + 4])))
    return std::nullopt;
  std::size_t close = head.find('>', open);
  if (close == std::string::npos) return std::nullopt;
  std::string tag = head.substr(open, close - open);
  auto w = Attribute(tag, "width"), h = Attribute(tag, "height");
  if (!w || !h) return std::nullopt;
  auto width = WholePixels(*w), height = WholePixels(*h);
  if (!width || !height) return std::nullopt;
  return Vec2{*width, *height};
}

std::optional<Vec2> ImageHeader::Size(const std::string& file) {
  if (EndsWith(file, ".png")) return PngSize(ReadHead(file));
  if (EndsWith(file, ".svg")) return SvgSize(ReadHead(file));
  return std::nullopt;
}

}  // namespace engine
