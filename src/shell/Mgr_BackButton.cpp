#include "shell/Mgr_BackButton.h"

#include "engine/app/Input.h"
#include "engine/io/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(Mgr_BackButton);

void Mgr_BackButton::OnInitialize() {
  MonoSingleton::OnInitialize();
  sceneLoaded_ = engine::World::Current().sceneLoaded.Subscribe([this](const engine::Scene&) { depth = 0; });
}

void Mgr_BackButton::Update() {
  if (engine::Input::backKeyDown() && !OnBackButton.empty()) OnBackButton.Raise(depth);
}
