#include "shell/SceneButton.h"

#include "engine/app/Application.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/SceneManager.h"
#include "shell/Mgr_Audio.h"

ENGINE_REGISTER_COMPONENT(SceneButton);

void SceneButton::Reflect(engine::FieldSet<SceneButton>& f) { f.Field("scene", &SceneButton::scene); }

void SceneButton::Start() {
  // While the player looks at this screen, the art of the one the button leads to gets ready.
  engine::Application::PrepareScene(scene);
}

void SceneButton::Awake() {
  if (auto* button = GetComponent<engine::Button>())
    click_ = button->onClick.Subscribe([this] {
      if (Mgr_Audio* audio = Mgr_Audio::instance()) audio->Play(Mgr_Audio::ID_SE::UI_SELECT);
      engine::SceneManager::LoadScene(scene);
    });
}
