/*
 * Starts the closing sequence when the board announces OVER. A coroutine lets the combo count fall
 * to 0, then plays the sound, shows the message and moves the banner; the end of that move, not
 * the coroutine, fills in the popup.
 */
#include "puzzle/Mgr_GameOver.h"

#include "engine/io/ComponentRegistry.h"
#include "engine/routine/WaitForNextFrame.h"
#include "engine/tween/Tweens.h"
#include "puzzle/Mgr_ComboUI.h"
#include "shell/Mgr_Audio.h"
#include "shell/TREE.h"

ENGINE_REGISTER_COMPONENT(Mgr_GameOver);

// Subscribes when made, so the board must come before the interface in the scene.
void Mgr_GameOver::Awake() {
  // Fills the child map first, as each lookup below reads it by ROOT index.
  TREE::GetChildList(dic_root, gameObject());
  GameOverScroll = dic_root[SCROLL]->transform();
  GameOverMsg = dic_root[MSG];
  popup = dic_root[POPUP]->GetComponent<Popup_GameOver>();
  // Parks the banner at its start height; the slide to -960 covers 2520 units in 2 seconds.
  GameOverScroll->localPosition({0, ScrollStartY, 0});
  dic_root[SCROLL]->SetActive(false);
  dic_root[MSG]->SetActive(false);
  dic_root[POPUP]->SetActive(false);
  if (Mgr_Playboard* board = Mgr_Playboard::instance.get())
    stateChanged_ = board->OnChangeState.Subscribe([this](Mgr_Playboard::STATE state) { OnChangeSate(state); });
}

void Mgr_GameOver::OnDestroy() { stateChanged_.Reset(); }

void Mgr_GameOver::OnChangeSate(Mgr_Playboard::STATE state) {
  if (state == Mgr_Playboard::STATE::OVER) Run();
}

void Mgr_GameOver::Run() { StartCoroutine(Proc()); }

engine::Routine Mgr_GameOver::Proc() {
  // Set before the wait, so it already reads true while the last combo runs out.
  isGameOver = true;
  // The combo running at the end is paid before the result reads the coins.
  while (Mgr_ComboUI::instance() && Mgr_ComboUI::instance()->Combocount() != 0) co_await engine::WaitForNextFrame{};
  if (Mgr_Audio* audio = Mgr_Audio::instance()) audio->Play(Mgr_Audio::ID_SE::GAME_OVER);
  if (GameOverMsg) GameOverMsg->SetActive(true);
  if (!GameOverScroll) co_return;
  GameOverScroll->gameObject()->SetActive(true);
  // The callback runs when the slide ends, so it holds its own reference to the popup and checks
  // it then, without needing this object.
  engine::Ref<Popup_GameOver> result = popup;
  engine::tween::LocalMoveY(GameOverScroll.get(), ScrollEndY, ScrollSeconds)
      .SetEase(engine::Ease::OutSine)
      .OnComplete([result] {
        if (result) result->UpdatePopup();
      });
}
