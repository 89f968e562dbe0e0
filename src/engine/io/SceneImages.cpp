/*
 * Follows names through JSON files to collect images. File parses one file, Walk visits its
 * strings at any depth, and Name looks each up as a resource, either recording an image or handing
 * a nested file back to File. Key names are not looked at, only values.
 */
#include "engine/io/SceneImages.h"

#include <nlohmann/json.hpp>

#include <set>

#include "engine/io/Resources.h"

namespace engine {
namespace {

// Files that may name images in turn.
const std::vector<std::string> kNesting = {"prefab.json", "controller.json", "clip.json"};

class Collector {
 public:
  void File(const std::string& file) {
    // Marked before it is read, so files that name each other do not recurse forever.
    if (!visited_.insert(file).second) return;
    std::string text;
    try {
      text = Resources::ReadFile(file);
    } catch (const std::exception&) {
      return;  // loading the scene says why
    }
    // With exceptions off, broken JSON comes back as a discarded value.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_discarded()) Walk(json);
  }
  std::vector<std::string> images;

 private:
  void Walk(const nlohmann::json& node) {
    if (node.is_string()) return Name(node.get<std::string>());
    if (node.is_structured())
      for (const auto& child : node) Walk(child);
  }

  void Name(const std::string& path) {
    if (path.empty() || path.size() > 300) return;
    // An svg is preferred to a png, and an image to a nested file of the same path.
    if (auto image = Resources::FindFile(path, {"svg", "png"})) {
      if (seen_.insert(*image).second) images.push_back(*image);
    } else if (auto nested = Resources::FindFile(path, kNesting)) {
      File(*nested);
    }
  }

  std::set<std::string> visited_, seen_;
};

}  // namespace

std::vector<std::string> SceneImages::Of(const std::string& scene) {
  auto file = Resources::FindFile("Scenes/" + scene, {"scene.json"});
  if (!file) return {};
  Collector collector;
  collector.File(*file);
  return collector.images;
}

}  // namespace engine
