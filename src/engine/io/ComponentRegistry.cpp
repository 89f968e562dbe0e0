/*
 * Keeps two function-local maps, name to entry and C++ type to name, built on first use so that
 * registrations running during static initialisation find them constructed.
 */
#include "engine/io/ComponentRegistry.h"

#include "engine/core/Component.h"
#include "engine/core/TypeName.h"

namespace engine {

std::map<std::string, ComponentRegistry::Entry>& ComponentRegistry::Entries() {
  static std::map<std::string, Entry> entries;
  return entries;
}

std::map<std::type_index, std::string>& ComponentRegistry::Names() {
  static std::map<std::type_index, std::string> names;
  return names;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::string& name) {
  auto it = Entries().find(name);
  return it == Entries().end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::RegisteredNames() {
  std::vector<std::string> names;
  for (const auto& entry : Entries()) names.push_back(entry.first);
  return names;
}

// typeid on the reference gives the object's dynamic type, so a component passed as its base is
// still found under its own name.
std::string ComponentRegistry::NameOf(const Component& component) {
  auto it = Names().find(std::type_index(typeid(component)));
  return it != Names().end() ? it->second : BareTypeName(typeid(component));
}

}  // namespace engine
