/*
 * Keeps one table of event names with their registered handlers and delivers a named event to the
 * components of one object. Add fills the table; Send looks the name up, then gives each live
 * component to the first handler whose type test accepts it.
 */
#include "engine/anim/AnimationEvents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

// A function-local static is built on first use, so registrations made during static
// initialisation find the table ready.
std::map<std::string, AnimationEvents::Entry>& AnimationEvents::Handlers() {
  static std::map<std::string, Entry> handlers;
  return handlers;
}

bool AnimationEvents::Add(const std::string& name, bool (*accepts)(Component&),
                          std::function<void(Component&, const std::string&)> call) {
  Entry& entry = Handlers()[name];
  entry.what = "animation event " + name;
  entry.handlers.push_back({accepts, std::move(call)});
  return true;
}

int AnimationEvents::Send(GameObject& object, const std::string& name, const std::string& argument) {
  auto found = Handlers().find(name);
  if (found == Handlers().end()) return 0;
  // A handler may add or destroy components, so walk handles taken beforehand.
  std::vector<Ref<Component>> components;
  for (int i = 0; i < object.componentCount(); ++i) components.emplace_back(object.componentAt(i));
  int called = 0;
  for (const auto& ref : components) {
    Component* c = ref.get();
    if (!c || c->wakeFailed()) continue;
    for (const auto& handler : found->second.handlers) {
      if (!handler.accepts(*c)) continue;
      World::Guard(c, found->second.what.c_str(), [&] { handler.call(*c, argument); });
      ++called;
      // Stopping here means a component matched by both a base and a derived registration gets the
      // earlier one only.
      break;
    }
  }
  return called;
}

}  // namespace engine
