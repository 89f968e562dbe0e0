#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "shell/MonoSingleton.h"

// Dispatches the device back key with the count of open back-key-aware popups.
class Mgr_BackButton : public MonoSingleton<Mgr_BackButton> {
 public:
  using OnBackButtonDelegate = std::function<void(int)>;

  int depth = 0;
  engine::Event<int> OnBackButton;

  // A back-key-aware popup that outlives scene loads (one of the popup layer's)
  // is held here while it is open, besides counting itself in `depth`: a load
  // drops the counts of the scene's own popups but keeps these.
  void HoldAcrossLoads(engine::Component& popup);
  void ReleaseAcrossLoads(engine::Component& popup);

 protected:
  void OnInitialize() override;
  void Update() override;

 private:
  void OnSceneLoaded();

  engine::Subscription sceneLoaded_;
  std::vector<engine::Ref<engine::Component>> held_;
};
