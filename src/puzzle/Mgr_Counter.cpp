/*
 * Runs the opening countdown as a coroutine that shows a panel and four numbers in turn, then
 * moves the board from READY to PLAY. Focus changes meanwhile switch the board between READY and
 * READY_PAUSE, and the coroutine reads that state back before each tick, so the board's state is
 * the only link between the two.
 */
#include "puzzle/Mgr_Counter.h"

#include <array>
#include <utility>

#include "engine/app/Application.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/routine/WaitForFixedUpdate.h"
#include "engine/routine/WaitForNextFrame.h"
#include "puzzle/Mgr_Playboard.h"
#include "shell/Mgr_Audio.h"
#include "shell/Mgr_BackButton.h"
#include "shell/Mgr_Idle.h"
#include "shell/TREE.h"

ENGINE_REGISTER_COMPONENT(Mgr_Counter);

using STATE = Mgr_Playboard::STATE;
using SE = Mgr_Audio::ID_SE;

namespace {
void SetState(STATE state) {
  if (Mgr_Playboard* board = Mgr_Playboard::instance.get()) board->currentState(state);
}
// Without a board this is false, and the countdown then makes no progress.
bool IsReady() {
  Mgr_Playboard* board = Mgr_Playboard::instance.get();
  return board && board->currentState() == STATE::READY;
}
}  // namespace

// Hidden when made, not on the first frame: the board comes first in the scene
// and starts the countdown on its own first frame, before this one's.
void Mgr_Counter::Awake() {
  TREE::GetChildList(dic_root, gameObject());
  TREE::SetActiveChildObject(gameObject(), false);
}

void Mgr_Counter::Run() { StartCoroutine(Count()); }

engine::Routine Mgr_Counter::Count() {
  SetState(STATE::READY);
  if (Mgr_Idle* idle = Mgr_Idle::instance())
    focus_ = idle->OnAppFocus.Subscribe([this](bool focus) { OnAppFocus(focus); });
  dic_root[BLACKPANEL]->SetActive(true);
  const std::array<std::pair<ROOT, SE>, 4> numbers = {
      {{THREE, SE::GAME_COUNT_3}, {TWO, SE::GAME_COUNT_2}, {ONE, SE::GAME_COUNT_1}, {GO, SE::GAME_COUNT_GO}}};
  for (const auto& [number, sound] : numbers) {
    dic_root[number]->SetActive(true);
    if (Mgr_Audio* audio = Mgr_Audio::instance()) audio->Play(sound);
    // Each number lasts 60 fixed updates, 240 for all four.
    for (int ticks = 0; ticks < TicksPerNumber;) {
      if (IsReady()) {
        co_await engine::WaitForFixedUpdate{};
        ++ticks;
      } else {
        // Keeps ticks as it is, so a number halted at 40 has 20 left on return. The wait hands
        // control back; without it this loop would never let the state change.
        co_await engine::WaitForNextFrame{};
      }
    }
    dic_root[number]->SetActive(false);
  }
  dic_root[BLACKPANEL]->SetActive(false);
  if (Mgr_BackButton* back = Mgr_BackButton::instance()) back->depth = 0;
  // Must come before PLAY: a focus change heard later would put a running game back to READY.
  focus_.Reset();
  SetState(STATE::PLAY);
  if (!engine::Application::isFocused()) Pause();
}

void Mgr_Counter::Pause() { SetState(STATE::READY_PAUSE); }

void Mgr_Counter::OnAppFocus(bool focus) { SetState(focus ? STATE::READY : STATE::READY_PAUSE); }
