/*
 * Judges a link by the text before its first colon alone, so "http:" with nothing after it still
 * counts as a web link.
 */
#include "engine/backend/sdl/DesktopLinks.h"

#include <cctype>

namespace engine {

std::string DesktopLinks::Scheme(const std::string& url) {
  std::size_t colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return {};
  std::string scheme;
  for (std::size_t i = 0; i < colon; ++i) {
    // isalpha and its kin are undefined for negative values, which a plain char may hold.
    unsigned char c = static_cast<unsigned char>(url[i]);
    bool letter = std::isalpha(c) != 0;
    // RFC 3986: a letter first, then letters, digits, "+", "-" and ".".
    if (!letter && (i == 0 || !(std::isdigit(c) || c == '+' || c == '-' || c == '.'))) return {};
    scheme += static_cast<char>(std::tolower(c));
  }
  return scheme;
}

bool DesktopLinks::IsWebLink(const std::string& url) {
  std::string scheme = Scheme(url);
  return scheme == "http" || scheme == "https";
}

bool DesktopLinks::HandsOn(const std::string& url) {
#if defined(__linux__) && !defined(__ANDROID__)
  return IsWebLink(url);
#else
  return !Scheme(url).empty();
#endif
}

}  // namespace engine
