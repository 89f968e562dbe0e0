#pragma once
#include <string>

namespace engine {

// Which links the desktop backend hands to the platform. SDL gives a link to the
// desktop's opener; on Linux that is xdg-open, started in the background, so SDL
// reports success whether or not some program takes the link's scheme, and a scheme
// nothing knows may end in a browser that cannot show it. There only web links are
// handed on; elsewhere the platform answers for itself and SDL reports a failure.
class DesktopLinks {
 public:
  // The scheme before the first ":" in lower case ("market" for
  // "market://details?id=x"); empty when the link does not start with one.
  static std::string Scheme(const std::string& url);
  static bool IsWebLink(const std::string& url);
  // Whether OpenURL hands `url` to the platform on this build's desktop.
  static bool HandsOn(const std::string& url);
};

}  // namespace engine
