#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// What `--check-assets` runs: named checks that each report the problems they find
// (one line each, naming the file). The engine registers the scene and prefab
// check; later modules add theirs (controllers, sheets) from their own .cpp with
// ENGINE_REGISTER_ASSET_CHECK. Checks run inside a headless application, with the
// resources pointed at the assets; warnings and errors logged while a check runs
// count as its problems too (a missing resource is such a warning).
class AssetChecks {
 public:
  using Check = std::function<void(std::vector<std::string>& problems)>;

  static bool Register(std::string name, Check check);
  // Every problem of every check, each prefixed with its check's name.
  static std::vector<std::string> RunAll();
  // Only the named checks (an engine test leaves out the game's).
  static std::vector<std::string> Run(const std::vector<std::string>& names);
  static std::vector<std::string> names();
};

}  // namespace engine

#define ENGINE_REGISTER_ASSET_CHECK(Name, Function) \
  static const bool assetCheck_##Name = ::engine::AssetChecks::Register(#Name, Function)
