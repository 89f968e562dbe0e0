#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;

// The methods animation events may call, by name. C++ cannot look a method up by
// its name, so a component type registers each one from its own .cpp:
//   ENGINE_REGISTER_ANIMATION_EVENT(Door, OnOpened);   // void OnOpened(std::string)
//   AnimationEvents::Register<Door>("Slam", &Door::Close);
// A method takes no argument or the event's text.
class AnimationEvents {
 public:
  template <class T>
  static bool Register(const std::string& name, void (T::*method)()) {
    return Add(name, Accepts<T>, [method](Component& c, const std::string&) { (static_cast<T&>(c).*method)(); });
  }
  template <class T>
  static bool Register(const std::string& name, void (T::*method)(const std::string&)) {
    return Add(name, Accepts<T>, [method](Component& c, const std::string& a) { (static_cast<T&>(c).*method)(a); });
  }
  template <class T>
  static bool Register(const std::string& name, void (T::*method)(std::string)) {
    return Add(name, Accepts<T>, [method](Component& c, const std::string& a) { (static_cast<T&>(c).*method)(a); });
  }

  // Calls `name` once on every live component of `object` whose type registered
  // it, in component order; a failure in one is logged and the rest still run.
  // Returns how many were called.
  static int Send(GameObject& object, const std::string& name, const std::string& argument);

 private:
  struct Handler {
    bool (*accepts)(Component&);
    std::function<void(Component&, const std::string&)> call;
  };
  template <class T>
  static bool Accepts(Component& c) {
    return dynamic_cast<T*>(&c) != nullptr;
  }
  static bool Add(const std::string& name, bool (*accepts)(Component&),
                  std::function<void(Component&, const std::string&)> call);
  struct Entry {
    std::string what;  // for failure messages, made once
    std::vector<Handler> handlers;
  };
  static std::map<std::string, Entry>& Handlers();
};

}  // namespace engine

#define ENGINE_REGISTER_ANIMATION_EVENT(Type, Method) \
  static const bool animationEvent_##Type##_##Method = ::engine::AnimationEvents::Register<Type>(#Method, &Type::Method)
