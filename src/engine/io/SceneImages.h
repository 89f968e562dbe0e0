#pragma once
#include <string>
#include <vector>

namespace engine {

// The image files a scene may draw, read from its files rather than kept by hand:
// every text in the scene file that names an SVG or PNG resource, and the same of
// every prefab, animation controller and clip it names, to any depth. Used to
// prepare a scene's art before it shows.
class SceneImages {
 public:
  // Files in the order first named, each once; empty for an unknown scene. A file
  // that cannot be parsed adds nothing (the asset check reports it).
  static std::vector<std::string> Of(const std::string& scene);
};

}  // namespace engine
