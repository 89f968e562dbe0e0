#include "shell/Mgr_Logo.h"

#include "engine/app/Application.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/SceneManager.h"
#include "engine/routine/WaitForSecondsRealtime.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER_COMPONENT(Mgr_Logo);

void Mgr_Logo::Awake() { anim = GetComponent<ImageAnim>(); }

void Mgr_Logo::Start() {
  // The logo has little to draw and two seconds to fill: the title's art gets ready meanwhile.
  engine::Application::PrepareScene("Title");
  StartCoroutine(LogoProc());
}

engine::Routine Mgr_Logo::LogoProc() {
  if (anim) co_await anim->AnimProc();
  co_await engine::WaitForSecondsRealtime(0.5);
  if (auto* image = GetComponent<engine::Image>()) {
    engine::Tweener fade = engine::tween::Fade(image, 0, 1);
    co_await fade.WaitForCompletion();
  }
  engine::SceneManager::LoadScene("Title");
}
