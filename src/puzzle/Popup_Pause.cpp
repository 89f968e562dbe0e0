/*
 * Ties the popup to the state of the playboard. The close button, the back key and focus changes
 * only set that state; the board's change event then reaches OnChangeState, which calls Open or
 * Close. ToMain is the one path that goes round the board: it drops the subscriptions and loads
 * the main scene.
 */
#include "puzzle/Popup_Pause.h"

#include "engine/io/ComponentRegistry.h"
#include "engine/io/SceneManager.h"
#include "shell/Mgr_Audio.h"
#include "shell/Mgr_BackButton.h"
#include "shell/Mgr_Idle.h"
#include "shell/TREE.h"

ENGINE_REGISTER_COMPONENT(Popup_Pause);

using STATE = Mgr_Playboard::STATE;

namespace {
Mgr_Playboard* Board() { return Mgr_Playboard::instance.get(); }
void SetState(STATE state) {
  if (Mgr_Playboard* board = Board()) board->currentState(state);
}
void PlaySelect() {
  if (Mgr_Audio* audio = Mgr_Audio::instance()) audio->Play(Mgr_Audio::ID_SE::UI_SELECT);
}
}  // namespace

void Popup_Pause::Awake() {
  TREE::GetChildList(dic_root, gameObject());
  btn_ToMain = dic_root[TOMAIN]->GetComponent<engine::Button>();
  btn_Close = dic_root[CLOSE]->GetComponent<engine::Button>();
  if (btn_ToMain) toMainClick_ = btn_ToMain->onClick.Subscribe([this] { ToMain(); });
  if (btn_Close)
    closeClick_ = btn_Close->onClick.Subscribe([] {
      PlaySelect();
      // Close is not called here: the switch to PLAY comes back through OnChangeState, so the
      // board and the popup stay in step.
      SetState(STATE::PLAY);
    });
  TREE::SetActiveChildObject(gameObject(), false);
}

void Popup_Pause::Start() {
  if (Mgr_Playboard* board = Board())
    stateChanged_ = board->OnChangeState.Subscribe([this](STATE state) { OnChangeState(state); });
  if (Mgr_BackButton* back = Mgr_BackButton::instance())
    backKey_ = back->OnBackButton.Subscribe([this](int depth) { OnBackButton(depth); });
  if (Mgr_Idle* idle = Mgr_Idle::instance())
    focus_ = idle->OnAppFocus.Subscribe([this](bool focus) { OnChangeFocus(focus); });
}

void Popup_Pause::OnDestroy() { ClearEvent(); }

// Only the first click leaves: a second one before the load would unsubscribe
// and ask for the scene again.
void Popup_Pause::ToMain() {
  if (leaving_) return;
  leaving_ = true;
  PlaySelect();
  ClearEvent();
  engine::SceneManager::LoadSceneAsync("Main");
}

void Popup_Pause::OnChangeState(STATE state) {
  if (state == STATE::PAUSE) Open();
  else if (state == STATE::PLAY) Close();
}

void Popup_Pause::Open() {
  TREE::SetActiveChildObject(gameObject(), true);
  // Adds one level to the back button's depth, which Close takes off again.
  if (Mgr_BackButton* back = Mgr_BackButton::instance()) ++back->depth;
}

void Popup_Pause::Close() {
  if (Mgr_BackButton* back = Mgr_BackButton::instance()) --back->depth;
  TREE::SetActiveChildObject(gameObject(), false);
}

// The flag is ignored, so gaining focus pauses as much as losing it. States other than PLAY are
// left as they are.
void Popup_Pause::OnChangeFocus(bool) {
  Mgr_Playboard* board = Board();
  if (board && board->currentState() == STATE::PLAY) board->currentState(STATE::PAUSE);
}

// Acts on the board's state, not on the depth it is given; in states other than PAUSE and PLAY the
// key does nothing here.
void Popup_Pause::OnBackButton(int) {
  Mgr_Playboard* board = Board();
  if (!board) return;
  if (board->currentState() == STATE::PAUSE) board->currentState(STATE::PLAY);
  else if (board->currentState() == STATE::PLAY) board->currentState(STATE::PAUSE);
}

// Called by ToMain as well as OnDestroy, so that state changes, the back key and focus changes no
// longer reach the popup while the main scene loads. The two click subscriptions are kept.
void Popup_Pause::ClearEvent() {
  stateChanged_.Reset();
  backKey_.Reset();
  focus_.Reset();
}
