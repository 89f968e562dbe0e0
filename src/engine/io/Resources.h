#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

// Resources are loaded by path without extension from anywhere under the assets
// folder ("Sheet/Sheet_Floor", "Prefabs/Block"). The file found decides the type:
// each resource type registers a loader for the extensions it reads, and loaded
// resources are cached for the run, so a second Load returns the same object.
//
// A file's extension is everything after the first dot of its name, so
// "Block.prefab.json" is the prefab "Prefabs/Block" with extension "prefab.json".
class Resources {
 public:
  template <class T>
  using Loader = std::function<std::shared_ptr<T>(const std::string& file)>;

  // Points the resources at an assets folder and indexes it (tests use fixtures).
  static void SetRoot(const std::string& assetsDir);
  // Several folders seen as one tree: the shipped assets and those the build
  // renders (the sounds). On a clash the earlier folder wins.
  static void SetRoots(const std::vector<std::string>& assetsDirs);
  static const std::vector<std::string>& roots();

  template <class T>
  static void RegisterLoader(std::vector<std::string> extensions, Loader<T> loader) {
    auto& entry = Loaders()[std::type_index(typeid(T))];
    for (auto& ext : extensions)
      entry.push_back({ext, [loader](const std::string& f) -> std::shared_ptr<void> { return loader(f); }});
  }

  // The resource at `path`, or null (logged once) when no file of a matching type
  // exists. A file that exists but cannot be read throws AssetError.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return std::static_pointer_cast<T>(LoadErased(std::type_index(typeid(T)), path));
  }
  template <class T>
  static bool Exists(const std::string& path) {
    return ExistsErased(std::type_index(typeid(T)), path);
  }

  // The file behind `path` with one of the extensions, if any.
  static std::optional<std::string> FindFile(const std::string& path, const std::vector<std::string>& extensions);
  // Every resource path whose file has the extension, sorted.
  static std::vector<std::string> ListPaths(const std::string& extension);
  static std::string ReadFile(const std::string& file);
  static void ClearCache();

 private:
  struct ErasedLoader {
    std::string extension;
    std::function<std::shared_ptr<void>(const std::string&)> load;
  };
  static std::map<std::type_index, std::vector<ErasedLoader>>& Loaders();
  static std::shared_ptr<void> LoadErased(std::type_index type, const std::string& path);
  static bool ExistsErased(std::type_index type, const std::string& path);
};

}  // namespace engine
