/*
 * Shows the title and leaves it on a tap. Start fills the screen, starts the blink and prepares
 * the scene that NextScene names; OnTap then reaches Next directly or through the login answer,
 * and Next loads the scene named by the same function.
 */
#include "shell/Mgr_Title.h"

#include "data/GlobalData.h"
#include "engine/app/Application.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/Common.h"
#include "shell/GPGS.h"
#include "shell/Mgr_Audio.h"
#include "shell/TREE.h"

ENGINE_REGISTER_COMPONENT(Mgr_Title);

void Mgr_Title::Awake() {
  engine::Application::SetResolution(1080, 1920, false);
  TREE::GetChildList(dic_root, gameObject());
  tap_ = dic_root[BTN]->RequireComponent<engine::Button>().onClick.Subscribe([this] { OnTap(); });
}

void Mgr_Title::Start() {
  seq = engine::Sequence::Create(this);
  Common::MonoSingletones();
  auto* prompt = &dic_root[TTP_BACK]->RequireComponent<engine::Image>();
  // One pass takes 2 s: alpha goes to 0.5 in the first second and back to 1 in the second.
  seq.Append(engine::tween::Fade(prompt, 0.5f, 1).SetEase(engine::Ease::Linear))
      .Append(engine::tween::Fade(prompt, 1, 1).SetEase(engine::Ease::Linear))
      .SetLoops(-1, engine::LoopType::Yoyo);
  dic_root[VERSION]->RequireComponent<engine::Text>().text("v" + engine::Application::version());
  if (GPGS* gpgs = GPGS::instance()) gpgs->Init();
  // While the player looks at the title, the next screen's art gets ready.
  Common::PrepareScene(NextScene());
}

void Mgr_Title::OnTap() {
  GPGS* gpgs = GPGS::instance();
  // With no GPGS manager there is no login to wait for, so the tap goes straight on.
  if (!gpgs || gpgs->isLogin()) Next();
  else
    // The answer comes later: the title may be gone by then.
    gpgs->GPGSLogin([self = engine::Ref<Mgr_Title>(this)] {
      if (self) self->Next();
    });
}

void Mgr_Title::Next() {
  if (Mgr_Audio* audio = Mgr_Audio::instance()) audio->Play(Mgr_Audio::ID_SE::UI_SELECT);
  engine::SceneManager::LoadScene(NextScene());
}

// Reads the stored flag on each call, so the prepared and the loaded scene agree as long as the
// flag does not change in between.
std::string Mgr_Title::NextScene() { return GlobalData::UserData::View_Prologue() ? "Main" : "Prologue"; }
