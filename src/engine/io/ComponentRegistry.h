#pragma once
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/TypeName.h"
#include "engine/io/FieldSet.h"

namespace engine {

class Component;
class GameObject;

// Component types by the name scene files use. Each type registers itself from its
// own .cpp with ENGINE_REGISTER_COMPONENT (the libraries are linked whole, so the
// registrations are never dropped).
class ComponentRegistry {
 public:
  struct Entry {
    std::string name;
    bool isTransform = false;
    // Adds the component (or, for a transform type, replaces the transform).
    std::function<Component*(GameObject&)> add;
    // Finds an existing component of this exact type, for prefab overrides.
    std::function<Component*(GameObject&)> find;
    // Sets the fields of a JSON object; unknown names are errors.
    std::function<void(Component&, const nlohmann::json&, LoadContext&)> apply;
  };

  template <class T>
  static bool Register(const std::string& name) {
    Entry e;
    e.name = name;
    e.isTransform = std::is_base_of_v<Transform, T>;
    e.add = [](GameObject& o) -> Component* { return o.AddComponent<T>(); };
    e.find = [](GameObject& o) -> Component* {
      for (int i = 0; i < o.componentCount(); ++i) {
        Component* c = o.componentAt(i);
        if (typeid(*c) == typeid(T)) return c;
      }
      return nullptr;
    };
    auto fields = std::make_shared<FieldSet<T>>();
    if constexpr (requires(FieldSet<T> & f) { T::Reflect(f); }) T::Reflect(*fields);
    e.apply = [fields, name](Component& c, const nlohmann::json& j, LoadContext& ctx) {
      for (const auto& [key, value] : j.items()) {
        if (key == "type") continue;
        auto it = fields->fields().find(key);
        if (it == fields->fields().end()) ctx.Fail("component " + name + " has no field \"" + key + "\"");
        ctx.field(name + "." + key);
        it->second(static_cast<T&>(c), value, ctx);
        ctx.field("");
      }
      // A type may refuse a set-up that could never work, naming the object.
      if constexpr (requires(const T& t, LoadContext& l) { t.Validate(l); }) static_cast<const T&>(c).Validate(ctx);
    };
    Entries()[name] = std::move(e);
    Names()[std::type_index(typeid(T))] = name;
    return true;
  }

  static const Entry* Find(const std::string& name);
  // Every registered name, in order.
  static std::vector<std::string> RegisteredNames();
  // The registered name of a component's type, or its bare C++ name.
  static std::string NameOf(const Component& component);
  template <class T>
  static std::string NameOf() {
    auto it = Names().find(std::type_index(typeid(T)));
    return it != Names().end() ? it->second : BareTypeName(typeid(T));
  }

 private:
  static std::map<std::string, Entry>& Entries();
  static std::map<std::type_index, std::string>& Names();
};

}  // namespace engine

#define ENGINE_REGISTER_COMPONENT(Type) \
  static const bool registered_##Type = ::engine::ComponentRegistry::Register<Type>(#Type)
