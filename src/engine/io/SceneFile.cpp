/*
 * Parses scene JSON and builds its objects depth first in the current world. Parse checks nesting
 * on the raw text before the library sees it. Build and Check then open a construction phase, let
 * BuildObject recurse through children and placed prefabs, and run the context's deferred steps
 * once the whole tree exists. Build closes the phase by waking the objects, or removes them after
 * a failure; Check discards them either way. The stack of files being built and the observer are
 * shared by all builds.
 */
#include "engine/io/SceneFile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/LoadContext.h"
#include "engine/io/Prefab.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

// Stops a prefab that contains itself, directly or through others, which would otherwise recurse
// without end. 32 levels pass and the 33rd fails.
constexpr int kMaxPrefabDepth = 32;
// Far beyond any screen (ours nest a dozen deep), well within the stack.
constexpr int kMaxObjectDepth = 128;
// Each level of objects costs two levels of JSON, the "children" list and the object in it. The 16
// to spare cover the wrapping around the objects and the values inside them, 272 in all.
constexpr int kMaxJsonDepth = 2 * kMaxObjectDepth + 16;

std::vector<std::string>& BuildStack() {
  static std::vector<std::string> stack;
  return stack;
}

SceneFile::BuildObserver& Observer() {
  static SceneFile::BuildObserver observer;
  return observer;
}

void NoteBuilt(const std::string& file) {
  if (Observer()) Observer()(file);
}

// Marks a file as being built while it lives.
class Building {
 public:
  // Scoped, so the entry comes off the stack also when the build throws. Builds started while this
  // one wakes push above it, which keeps the innermost file last.
  explicit Building(const std::string& file) {
    BuildStack().push_back(file);
    NoteBuilt(file);
  }
  ~Building() { BuildStack().pop_back(); }
  Building(const Building&) = delete;
  Building& operator=(const Building&) = delete;
};

// `offset` counts from one, up to and including the character at fault, so a newline that is
// itself at fault does not count. In "{\n  x" the x has offset 5, one newline lies before it, and
// the result is 2. An offset past the end is cut to the text's length.
int LineAt(const std::string& text, std::size_t offset) {
  offset = std::min(offset, text.size());
  int line = 1;
  for (std::size_t i = 0; i + 1 < offset; ++i)
    if (text[i] == '\n') ++line;
  return line;
}

// Refuses nesting no asset needs before the parser builds it: a tree thousands of
// levels deep parses, but copying or walking it would exhaust the stack.
void CheckNesting(const std::string& text, const std::string& file) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      // Steps over the escaped character, so that \" does not end the string and brackets after it
      // are still taken as text.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      // Counts before it compares: depth 272 passes and 273 throws. Whether brackets pair up is
      // left to the parser.
      if (++depth > kMaxJsonDepth)
        throw AssetError(file + ":" + std::to_string(LineAt(text, i + 1)) + ": nested more than " +
                         std::to_string(kMaxJsonDepth) + " levels deep");
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
}

// Finds where the parser gave up when the library reports no position (a number
// beyond a double): a second pass that builds nothing and keeps the offset.
class ErrorOffset : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::size_t offset = 0;
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  // The other events return true to keep the parse going; this one stores the position and returns
  // false to end it.
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
    offset = position;
    return false;
  }
};

std::string JoinPath(const GameObject* parent, const std::string& name) {
  return parent ? parent->path() + "/" + name : name;
}

// Removes everything a failed build left under `parent` past `keep` children.
void RemoveBuilt(GameObject* parent, int keep) {
  World& world = World::Current();
  // Works from the last child back, which relies on new objects being appended after the first
  // `keep`. With 2 children before the build and 3 added, it destroys indices 4, 3 and 2.
  if (parent) {
    while (parent->childCount() > keep) world.DestroyImmediate(parent->child(parent->childCount() - 1));
    return;
  }
  Scene* scene = world.activeScene();
  while (scene->rootCount() > keep) world.DestroyImmediate(scene->root(scene->rootCount() - 1));
}

int ChildCount(GameObject* parent) {
  return parent ? parent->childCount() : World::Current().activeScene()->rootCount();
}

}  // namespace

nlohmann::json SceneFile::Parse(const std::string& text, const std::string& file) {
  CheckNesting(text, file);
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // A syntax error carries its own byte position, so it is caught ahead of its base class, which
    // does not.
    throw AssetError(file + ":" + std::to_string(LineAt(text, e.byte)) + ": " + e.what());
  } catch (const nlohmann::json::exception& e) {
    ErrorOffset where;
    nlohmann::json::sax_parse(text, &where);
    throw AssetError(file + ":" + std::to_string(LineAt(text, where.offset)) + ": " + e.what());
  }
}

const std::vector<std::string>& SceneFile::filesBeingBuilt() { return BuildStack(); }

void SceneFile::SetBuildObserver(BuildObserver observer) { Observer() = std::move(observer); }

// The result refers into `scene`, so the caller must keep that alive or copy the list.
const nlohmann::json& SceneFile::ObjectsOf(const nlohmann::json& scene, const std::string& file) {
  if (!scene.is_object() || !scene.contains("objects")) throw AssetError(file + ": a scene needs \"objects\"");
  return scene["objects"];
}

void SceneFile::ApplyComponents(GameObject& object, const nlohmann::json& list, LoadContext& ctx, bool overriding) {
  if (!list.is_array()) ctx.Fail("\"components\" must be a list");
  for (const auto& entryJson : list) {
    if (!entryJson.is_object() || !entryJson.contains("type") || !entryJson["type"].is_string())
      ctx.Fail("each component needs a \"type\"");
    std::string type = entryJson["type"].get<std::string>();
    const ComponentRegistry::Entry* entry = ComponentRegistry::Find(type);
    // Fail has to throw here, since `entry` is used unchecked below.
    if (!entry) ctx.Fail("unknown component type \"" + type + "\"");
    // On a placed prefab an entry changes the component already there and adds one only if none is
    // found. On a plain object each entry adds a new component, except a transform, which is
    // looked up first in both cases.
    Component* component = (overriding || entry->isTransform) ? entry->find(object) : nullptr;
    if (!component) component = entry->add(object);
    entry->apply(*component, entryJson, ctx);
  }
}

GameObject* SceneFile::BuildObject(const nlohmann::json& j, GameObject* parent, LoadContext& ctx, Depth depth) {
  if (!j.is_object()) ctx.Fail("an object must be a JSON object");
  if (depth.prefabs > kMaxPrefabDepth) ctx.Fail("prefabs nest too deeply (does a prefab contain itself?)");
  if (depth.objects > kMaxObjectDepth)
    ctx.Fail("objects nest more than " + std::to_string(kMaxObjectDepth) + " levels deep");
  GameObject* object = nullptr;
  if (j.contains("prefab")) {
    if (!j["prefab"].is_string()) ctx.Fail("\"prefab\" must be a resource path");
    std::string path = j["prefab"].get<std::string>();
    // Asked first so that a missing prefab fails with the place that names it, where Load would
    // only return null.
    if (!Resources::Exists<Prefab>(path)) ctx.Fail("no prefab at \"" + path + "\"");
    auto prefab = Resources::Load<Prefab>(path);
    NoteBuilt(prefab->file());
    // The prefab gets its own context, so failures inside it name its file and its deferred steps
    // see its own root.
    LoadContext inner(prefab->file());
    // The prefab's root stands in for this object, so only the prefab depth grows.
    object = BuildObject(prefab->root(), parent, inner, {depth.prefabs + 1, depth.objects});
    inner.roots() = {object};
    // Runs before the placement's name, components and overrides are applied below, so the
    // prefab's own steps see it as its file describes it.
    inner.RunDeferred();
  } else {
    std::string name = GameObject::kDefaultName;
    if (j.contains("name")) {
      if (!j["name"].is_string()) ctx.Fail("\"name\" must be text");
      name = j["name"].get<std::string>();
    }
    object = GameObject::Create(name, parent);
  }
  // Gives a placed prefab the placement's name in place of its own. It comes before the object
  // path is set, so later messages show the final name.
  if (j.contains("name") && j["name"].is_string()) object->name(j["name"].get<std::string>());
  ctx.objectPath(JoinPath(parent, object->name()));
  if (j.contains("active")) {
    if (!j["active"].is_boolean()) ctx.Fail("\"active\" must be true or false");
    object->SetActive(j["active"].get<bool>());
  }
  bool placedPrefab = j.contains("prefab");
  if (j.contains("components")) ApplyComponents(*object, j["components"], ctx, placedPrefab);
  if (placedPrefab && j.contains("overrides")) {
    if (!j["overrides"].is_object()) ctx.Fail("\"overrides\" must map child paths to changes");
    // Overrides come before the extra children are built, so a path can only reach children that
    // the prefab itself brought.
    for (const auto& [childPath, change] : j["overrides"].items()) {
      GameObject* target = object->FindChild(childPath);
      if (!target) ctx.Fail("the prefab has no child \"" + childPath + "\"");
      ctx.objectPath(target->path());
      if (!change.is_object()) ctx.Fail("an override is an object of \"active\" and \"components\"");
      if (change.contains("active")) {
        if (!change["active"].is_boolean()) ctx.Fail("\"active\" must be true or false");
        target->SetActive(change["active"].get<bool>());
      }
      if (change.contains("components")) ApplyComponents(*target, change["components"], ctx, true);
    }
  }
  if (j.contains("children")) {
    if (!j["children"].is_array()) ctx.Fail("\"children\" must be a list");
    // Both depths carry on through children and prefabs, so the limits hold for the combined tree
    // and not for each file alone.
    for (const auto& child : j["children"]) BuildObject(child, object, ctx, {depth.prefabs, depth.objects + 1});
  }
  return object;
}

std::vector<GameObject*> SceneFile::Build(const nlohmann::json& objects, const std::string& file, GameObject* parent,
                                          const std::function<void(GameObject&)>& place) {
  World& world = World::Current();
  LoadContext ctx(file);
  if (!objects.is_array()) ctx.Fail("\"objects\" must be a list");
  Building building(file);
  // Taken before anything is built, so a failure removes only what this call added.
  const int keep = ChildCount(parent);
  std::vector<GameObject*> roots;
  world.BeginConstruction();
  try {
    // The inner try turns a JSON type error into the context's failure, which the outer one then
    // catches like any other, so both take the same cleanup.
    try {
      for (const auto& j : objects) roots.push_back(BuildObject(j, parent, ctx, {}));
      // The roots must be set before the deferred steps run. The object path is cleared because
      // those steps no longer belong to the object built last.
      ctx.roots() = roots;
      ctx.objectPath("");
      ctx.RunDeferred();
      if (place)
        for (GameObject* root : roots) place(*root);
    } catch (const nlohmann::json::exception& e) {
      ctx.Fail(e.what());  // a value of an unexpected type somewhere the reader took on trust
    }
  } catch (...) {
    // Closes the phase without waking, then removes the objects, so a half-built tree does not
    // come to life.
    world.EndConstruction(WakeMode::None);
    RemoveBuilt(parent, keep);
    throw;
  }
  // Waking happens outside the try, so an exception from it does not remove the tree. `building`
  // is still alive here and names the file meanwhile.
  world.EndConstruction();
  return roots;
}

void SceneFile::Check(const nlohmann::json& objects, const std::string& file) {
  World& world = World::Current();
  LoadContext ctx(file);
  if (!objects.is_array()) ctx.Fail("\"objects\" must be a list");
  GameObject* scratch = GameObject::Create("__check");
  // Switched off before anything is built under it. Both ways out end construction with
  // WakeMode::None and destroy it, and the whole trial tree with it.
  scratch->SetActive(false);
  world.BeginConstruction();
  try {
    for (const auto& j : objects) ctx.roots().push_back(BuildObject(j, scratch, ctx, {}));
    ctx.objectPath("");
    ctx.RunDeferred();
  } catch (...) {
    world.EndConstruction(WakeMode::None);
    world.DestroyImmediate(scratch);
    throw;
  }
  world.EndConstruction(WakeMode::None);
  world.DestroyImmediate(scratch);
}

}  // namespace engine
