#pragma once
#include <string>

namespace engine {

// A hook or callback of a component that threw: where, in which component, and
// what it said. A failed Awake, OnEnable or Start also disables the component.
struct HookFailure {
  std::string objectPath;
  std::string component;  // the component's type
  std::string hook;       // "Awake", "OnPointerClick", "animation event Hit", ...
  std::string message;
  bool disabled = false;

  // "Canvas/Popup: Popup_Yesno: Awake: no child is numbered 2; Popup_Yesno is disabled"
  std::string describe() const;
};

}  // namespace engine
