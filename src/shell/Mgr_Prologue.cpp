/*
 * Plays the story scenes one after another and then hands over to the main screen. Start begins
 * the coroutine at once or after the character choice, and both the coroutine's end and a yes to
 * the skip dialog lead to NextScene. The coroutine and the dialog share cur_prologue, the scene
 * that is paused and resumed.
 */
#include "shell/Mgr_Prologue.h"

#include "data/GlobalData.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/SceneManager.h"
#include "engine/ui/Button.h"
#include "shell/Common.h"
#include "shell/Mgr_Audio.h"
#include "shell/Mgr_Popup.h"
#include "shell/SelectCharacter.h"
#include "shell/TREE.h"

ENGINE_REGISTER_COMPONENT(Mgr_Prologue);

using Lang = GlobalData::LanguageTable;

namespace {

void Click() {
  if (Mgr_Audio* audio = Mgr_Audio::instance()) audio->Play(Mgr_Audio::ID_SE::UI_SELECT);
}

}  // namespace

void Mgr_Prologue::Awake() {
  TREE::GetChildList(dic_root, gameObject());
  skip_ = dic_root[ROOT::SKIP]->RequireComponent<engine::Button>().onClick.Subscribe([this] { OnSkip(); });
  // Hidden until PrologueProc starts, so the story cannot be skipped while the character choice is
  // open.
  dic_root[ROOT::SKIP]->SetActive(false);
}

void Mgr_Prologue::Start() {
  // The story lasts over a minute: the main screen gets ready meanwhile.
  Common::PrepareScene("Main");
  if (GlobalData::UserData::User_Gender() != 0) {
    StartCoroutine(PrologueProc());
    return;
  }
  dic_root[ROOT::SELECTCHARA]->RequireComponent<SelectCharacter>().Open([this] { StartCoroutine(PrologueProc()); });
}

engine::Routine Mgr_Prologue::PrologueProc() {
  dic_root[ROOT::SKIP]->SetActive(true);
  // Children are awaited one at a time in the map's order; one without a Prologue_Base leaves
  // cur_prologue empty and is passed over.
  for (const auto& [number, child] : dic_root) {
    cur_prologue = child->GetComponent<Prologue_Base>();
    if (cur_prologue) co_await cur_prologue->Run();
  }
  NextScene();
}

void Mgr_Prologue::NextScene() {
  // Stored before the load, because Mgr_Title picks Main over Prologue by this flag.
  GlobalData::UserData::View_Prologue(true);
  engine::SceneManager::LoadScene("Main");
}

void Mgr_Prologue::OnSkip() {
  Click();
  if (cur_prologue) cur_prologue->Pause(true);
  Mgr_Popup* popup = Mgr_Popup::instance();
  if (!popup || !popup->yesno) return;
  // The dialog outlives the scene; its answers check that the prologue is still there.
  popup->yesno->OpenYesNo(
      Popup_Yesno::POPUPTYPE::ALL, Lang::Text(Lang::ID::LANG_SKIP), std::nullopt, std::nullopt,
      [self = engine::Ref<Mgr_Prologue>(this)] {
        Click();
        if (self) self->NextScene();
      },
      [self = engine::Ref<Mgr_Prologue>(this)] {
        Click();
        if (self && self->cur_prologue) self->cur_prologue->Pause(false);
      });
}
