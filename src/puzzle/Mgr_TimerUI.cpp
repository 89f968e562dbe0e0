/*
 * Runs the game's time in a coroutine that takes each frame's duration off while the state is
 * PLAY, and sets the board to OVER once nothing is left. Every change goes through timer(float),
 * which redraws label and bar together. The board's state reaches it only by subscription.
 */
#include "puzzle/Mgr_TimerUI.h"

#include <cmath>
#include <cstdio>

#include "data/GlobalData.h"
#include "engine/core/Time.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/routine/WaitForNextFrame.h"
#include "shell/ImageAnim.h"
#include "shell/TREE.h"

ENGINE_REGISTER_COMPONENT(Mgr_TimerUI);

using STATE = Mgr_Playboard::STATE;

void Mgr_TimerUI::Reflect(engine::FieldSet<Mgr_TimerUI>& f) { f.Field("txt_timer", &Mgr_TimerUI::txt_timer); }

void Mgr_TimerUI::Awake() {
  TREE::GetChildList(dic_root, gameObject());
  timebar = dic_root[FRONT]->GetComponent<engine::Image>();
  // A bonus of 5 makes a game of 50 seconds. Set before Start, where the coroutine takes it as the
  // opening value.
  Max_Timer = BaseTime + static_cast<float>(GlobalData::SkillTable::Game_BonusTimer());
}

void Mgr_TimerUI::Start() {
  // The local copy begins as READY, so the clock stands still until the board announces PLAY.
  if (Mgr_Playboard* board = Mgr_Playboard::instance.get())
    stateChanged_ = board->OnChangeState.Subscribe([this](STATE s) { state = s; });
  if (ImageAnim* glint = dic_root[FRONT]->GetComponent<ImageAnim>()) glint->Run();
  StartCoroutine(TimeProc());
}

void Mgr_TimerUI::OnDestroy() { stateChanged_.Reset(); }

engine::Routine Mgr_TimerUI::TimeProc() {
  timer(Max_Timer);
  while (timer() > 0) {
    if (state == STATE::PLAY) timer(timer() - engine::Time::deltaTime());
    // Waits in every state, so the loop stays alive through a pause and picks up where it stopped.
    co_await engine::WaitForNextFrame{};
  }
  if (Mgr_Playboard* board = Mgr_Playboard::instance.get()) board->currentState(STATE::OVER);
}

void Mgr_TimerUI::timer(float value) {
  timer_ = value;
  // The last frame's step may go below 0; the clock stops at 00:00.
  const long long ms = value > 0 ? std::llround(static_cast<double>(value) * 1000.0) : 0;
  char text[16];
  // Whole seconds, cut down: 45 shows 00:45, and 0.4 shows 00:00 although the game still has that
  // long to run.
  std::snprintf(text, sizeof text, "%02lld:%02lld", (ms / 60000) % 60, (ms / 1000) % 60);
  if (txt_timer) txt_timer->text(text);
  // The bar is the share left, 22.5 of 45 giving 0.5; a maximum of 0 gives an empty bar instead of
  // a division by zero.
  if (timebar) timebar->fillAmount(Max_Timer > 0 ? value / Max_Timer : 0);
}
