#include "shell/Mgr_BackButton.h"

#include <algorithm>

#include "engine/app/Input.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/ui/ModalLayer.h"

ENGINE_REGISTER_COMPONENT(Mgr_BackButton);

void Mgr_BackButton::OnInitialize() {
  MonoSingleton::OnInitialize();
  sceneLoaded_ = engine::World::Current().sceneLoaded.Subscribe([this](const engine::Scene&) { OnSceneLoaded(); });
}

void Mgr_BackButton::HoldAcrossLoads(engine::Component& popup) {
  if (std::find(held_.begin(), held_.end(), &popup) == held_.end()) held_.emplace_back(&popup);
}

void Mgr_BackButton::ReleaseAcrossLoads(engine::Component& popup) {
  held_.erase(std::remove(held_.begin(), held_.end(), &popup), held_.end());
}

// The popups of the scene that was left are gone with it; those of the popup
// layer are still open and the back key must still reach them.
void Mgr_BackButton::OnSceneLoaded() {
  held_.erase(std::remove_if(held_.begin(), held_.end(), [](const auto& popup) { return !popup; }), held_.end());
  depth = static_cast<int>(held_.size());
}

void Mgr_BackButton::Update() {
  // A layer that holds the whole screen (a video) keeps the back key to itself.
  if (engine::Input::backKeyDown() && !engine::ModalLayer::backKeyConsumed() && !OnBackButton.empty())
    OnBackButton.Raise(depth);
}
