#include "engine/io/ComponentRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Component.h"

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

std::string ComponentRegistry::NameOf(const Component& component) {
  auto it = Names().find(std::type_index(typeid(component)));
  return it != Names().end() ? it->second : BareTypeName(typeid(component));
}

std::string ComponentRegistry::BareTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // No namespace: a manager's host object is "__" plus the bare class name.
  auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace engine
