/*
 * Keeps one index from resource path to the files on disk, and a cache of what was loaded from
 * them. SetRoots fills the index by walking the folders, so it has to run before a lookup can find
 * anything. Loaders sit in a separate table keyed by type; LoadErased joins the two by matching a
 * type's extensions against the files listed for a path, and caches the result.
 */
#include "engine/io/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/AssetError.h"
#include "engine/io/TextAsset.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

struct Index {
  std::vector<std::string> roots;
  // resource path → (extension, file)
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> files;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
};

Index& TheIndex() {
  static Index index;
  return index;
}

// Files are appended root by root, so for one path and extension the earlier root's file comes
// first in the list, which is how it wins a clash. An empty or missing root adds nothing and
// raises no error.
void IndexFolder(Index& index, const std::string& root) {
  std::error_code ec;
  if (root.empty() || !fs::is_directory(root, ec)) return;
  for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (ec) break;
    if (!it->is_regular_file(ec)) continue;
    // Lexical: fs::relative would resolve both paths on disk for every file.
    std::string rel = it->path().lexically_relative(root).generic_string();
    auto slash = rel.rfind('/');
    // The search starts after the last slash, so a dot in a folder name does not cut the path. For
    // "Prefabs/Block.prefab.json" slash is 7 and dot is 13, giving "Prefabs/Block" and
    // "prefab.json".
    auto dot = rel.find('.', slash == std::string::npos ? 0 : slash + 1);
    // Skips names without a dot and names that begin with one, which would leave no resource name.
    if (dot == std::string::npos || dot == 0 || dot == slash + 1) continue;
    index.files[rel.substr(0, dot)].push_back({rel.substr(dot + 1), it->path().generic_string()});
  }
}

void Rebuild(Index& index) {
  index.files.clear();
  // Cached objects came from the old index, so they go with it; callers that hold a shared_ptr
  // keep theirs alive.
  index.cache.clear();
  for (const auto& root : index.roots) IndexFolder(index, root);
}

bool RegisterTextLoader() {
  Resources::RegisterLoader<TextAsset>({"txt", "csv"}, [](const std::string& file) {
    return std::make_shared<TextAsset>(TextAsset{Resources::ReadFile(file), file});
  });
  return true;
}
const bool textLoaderRegistered = RegisterTextLoader();

}  // namespace

std::map<std::type_index, std::vector<Resources::ErasedLoader>>& Resources::Loaders() {
  // Built on first use, so a loader registered during static initialization, as the text loader
  // is, finds the table ready.
  static std::map<std::type_index, std::vector<ErasedLoader>> loaders;
  return loaders;
}

void Resources::SetRoot(const std::string& assetsDir) { SetRoots({assetsDir}); }

void Resources::SetRoots(const std::vector<std::string>& assetsDirs) {
  (void)textLoaderRegistered;
  TheIndex().roots = assetsDirs;
  Rebuild(TheIndex());
}

const std::vector<std::string>& Resources::roots() { return TheIndex().roots; }

void Resources::ClearCache() { TheIndex().cache.clear(); }

std::optional<std::string> Resources::FindFile(const std::string& path, const std::vector<std::string>& extensions) {
  auto& files = TheIndex().files;
  auto it = files.find(path);
  if (it == files.end()) return std::nullopt;
  // The order of `extensions` counts before the order of roots: with {"svg", "png"} an svg in a
  // later root beats a png in an earlier one.
  for (const auto& ext : extensions)
    for (const auto& [fileExt, file] : it->second)
      if (fileExt == ext) return file;
  return std::nullopt;
}

std::vector<std::string> Resources::ListPaths(const std::string& extension) {
  std::vector<std::string> out;
  for (const auto& [path, list] : TheIndex().files)
    for (const auto& entry : list)
      if (entry.first == extension) out.push_back(path);
  return out;
}

std::string Resources::ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw AssetError(file + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool Resources::ExistsErased(std::type_index type, const std::string& path) {
  auto loaders = Loaders().find(type);
  if (loaders == Loaders().end()) return false;
  std::vector<std::string> exts;
  for (const auto& l : loaders->second) exts.push_back(l.extension);
  return FindFile(path, exts).has_value();
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, const std::string& path) {
  Index& index = TheIndex();
  // The type is part of the key, so one path can be cached once for each type it is loaded as.
  auto key = std::make_pair(type, path);
  if (auto hit = index.cache.find(key); hit != index.cache.end()) return hit->second;
  auto loaders = Loaders().find(type);
  auto files = index.files.find(path);
  if (loaders != Loaders().end() && files != index.files.end()) {
    for (const auto& loader : loaders->second)
      for (const auto& [ext, file] : files->second)
        if (ext == loader.extension) {
          // If the loader throws, nothing is cached and the next Load tries again.
          auto loaded = loader.load(file);
          index.cache[key] = loaded;
          return loaded;
        }
  }
  Log::WarningOnce("resource:" + path + ":" + type.name(), "resource not found: " + path);
  return nullptr;
}

}  // namespace engine
