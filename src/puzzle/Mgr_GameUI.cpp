/*
 * Brings up the shared managers, collects its children and turns two button clicks into calls on
 * the board. Shake acts on the board directly, while pause only sets its state, which subscribers
 * then hear.
 */
#include "puzzle/Mgr_GameUI.h"

#include "engine/io/ComponentRegistry.h"
#include "puzzle/Mgr_Playboard.h"
#include "shell/Mgr_Audio.h"
#include "shell/Mgr_BackButton.h"
#include "shell/Mgr_Idle.h"
#include "shell/Mgr_Popup.h"
#include "shell/TREE.h"

ENGINE_REGISTER_COMPONENT(Mgr_GameUI);

using STATE = Mgr_Playboard::STATE;

void Mgr_GameUI::Awake() {
  // The results are dropped on purpose: asking for each instance is what brings it up.
  Mgr_Audio::instance();
  Mgr_Popup::instance();
  Mgr_Idle::instance();
  Mgr_BackButton::instance();
  TREE::GetChildList(dic_root, gameObject());
  btn_shake = dic_root[BTN_SHAKE]->GetComponent<engine::Button>();
  btn_pause = dic_root[BTN_PAUSE]->GetComponent<engine::Button>();
  if (btn_shake)
    shakeClick_ = btn_shake->onClick.Subscribe([] {
      if (Mgr_Audio* audio = Mgr_Audio::instance()) audio->Play(Mgr_Audio::ID_SE::UI_SELECT);
      // Looked up at each click instead of captured, so a click with no board present is harmless
      // to the board lookup.
      if (Mgr_Playboard* board = Mgr_Playboard::instance.get()) board->Shake();
    });
  // Once time is up a pause would resume a finished game that never pays, so
  // the pause button does nothing from OVER on.
  if (btn_pause)
    pauseClick_ = btn_pause->onClick.Subscribe([] {
      Mgr_Playboard* board = Mgr_Playboard::instance.get();
      // Comes before the sound, so a refused click is silent too.
      if (!board || board->currentState() == STATE::OVER) return;
      if (Mgr_Audio* audio = Mgr_Audio::instance()) audio->Play(Mgr_Audio::ID_SE::UI_SELECT);
      board->currentState(STATE::PAUSE);
    });
}
