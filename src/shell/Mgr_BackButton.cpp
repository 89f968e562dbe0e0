#include "shell/Mgr_BackButton.h"

#include "engine/app/Input.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/ui/ModalLayer.h"

ENGINE_REGISTER_COMPONENT(Mgr_BackButton);

void Mgr_BackButton::OnInitialize() {
  MonoSingleton::OnInitialize();
  sceneLoaded_ = engine::World::Current().sceneLoaded.Subscribe([this](const engine::Scene&) { depth = 0; });
}

void Mgr_BackButton::Update() {
  // A layer that holds the whole screen (a video) keeps the back key to itself.
  if (engine::Input::backKeyDown() && !engine::ModalLayer::backKeyConsumed() && !OnBackButton.empty())
    OnBackButton.Raise(depth);
}
