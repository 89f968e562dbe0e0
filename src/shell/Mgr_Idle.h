#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "shell/MonoSingleton.h"

// Long-lived manager created with the others on the title screen. It announces
// every focus change of the app; the idle clock's work arrives with the tower
// screens.
class Mgr_Idle : public MonoSingleton<Mgr_Idle> {
 public:
  using OnAppFocusDelegate = std::function<void(bool focus)>;

  engine::Event<bool> OnAppFocus;
  bool isFocus = true;

 protected:
  void OnApplicationFocus(bool focus) override;
};
