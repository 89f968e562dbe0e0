#pragma once
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;
class LoadContext;

// Turns the object trees of scene and prefab files into live objects.
//
// An object:   { "name": "Canvas", "active": true,
//                "components": [ { "type": "Image", "color": "#ffffffff", ... } ],
//                "children": [ ... ] }
// A placed prefab: { "prefab": "Prefabs/Block", "name": "...", "active": ...,
//                "components": [ ... ],   // fields of the prefab root's components of
//                                         // the same type, or components to add
//                "overrides": { "Child/Path": { "active": false, "components": [...] } },
//                "children": [ ... ] }   // extra children
// A "Transform" or "RectTransform" entry sets (or replaces) the object's transform.
class SceneFile {
 public:
  // Parses JSON text; an AssetError names the file and line of a syntax error, of a
  // number beyond a double, or of nesting deeper than any asset needs (which would
  // otherwise exhaust the stack of whatever walks the tree).
  static nlohmann::json Parse(const std::string& text, const std::string& file);
  // The object list of a scene file's JSON, or an AssetError naming the file.
  static const nlohmann::json& ObjectsOf(const nlohmann::json& scene, const std::string& file);

  // Builds the objects of `objects` under `parent` (null: active scene roots),
  // wakes them once all exist, and returns the new roots. Throws AssetError and
  // leaves nothing behind when the file is broken.
  // `place` runs on each root before anything wakes (a prefab's position, say).
  static std::vector<GameObject*> Build(const nlohmann::json& objects, const std::string& file, GameObject* parent,
                                        const std::function<void(GameObject&)>& place = {});

  // Builds into a scratch world and tears down again: does the file load?
  static void Check(const nlohmann::json& objects, const std::string& file);

  // The files whose Build is under way, the innermost last: a scene, or a prefab
  // instantiated while one wakes (for tools that name the file a failure came from).
  static const std::vector<std::string>& filesBeingBuilt();
  // Hears of every file a build reads, placed prefabs included; empty for none.
  using BuildObserver = std::function<void(const std::string& file)>;
  static void SetBuildObserver(BuildObserver observer);

 private:
  // How deep the tree has gone: prefabs inside prefabs, and objects in all.
  struct Depth {
    int prefabs = 0;
    int objects = 0;
  };
  static GameObject* BuildObject(const nlohmann::json& j, GameObject* parent, LoadContext& ctx, Depth depth);
  static void ApplyComponents(GameObject& object, const nlohmann::json& list, LoadContext& ctx, bool overriding);
};

}  // namespace engine
