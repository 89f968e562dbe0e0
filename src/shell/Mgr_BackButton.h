#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "shell/MonoSingleton.h"

// Dispatches the device back key with the count of open back-key-aware popups.
class Mgr_BackButton : public MonoSingleton<Mgr_BackButton> {
 public:
  using OnBackButtonDelegate = std::function<void(int)>;

  int depth = 0;
  engine::Event<int> OnBackButton;

 protected:
  void OnInitialize() override;
  void Update() override;

 private:
  engine::Subscription sceneLoaded_;
};
