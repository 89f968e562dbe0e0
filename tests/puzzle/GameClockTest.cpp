/*
 * Follows the game clock from countdown through play to game over, with focus changes, the back
 * key and the pause popup cutting in. Tests advance simulated frames at 60 a second, then compare
 * the board's state with what the timer text, countdown numbers and popup show. Two kinds of halt
 * are kept apart: READY_PAUSE freezes the countdown and ends when focus returns, while PAUSE opens
 * the popup and needs the close button or back key.
 */
#include <gtest/gtest.h>

#include "data/GlobalData.h"
#include "engine/io/SceneManager.h"
#include "puzzle/Mgr_Counter.h"
#include "puzzle/Mgr_GameUI.h"
#include "puzzle/Mgr_TimerUI.h"
#include "puzzle/Popup_Pause.h"
#include "puzzle/PuzzleGame.h"
#include "shell/Mgr_BackButton.h"

using testing_support::PuzzleGame;
using STATE = Mgr_Playboard::STATE;

namespace {

// Looked up afresh on each call, since every PuzzleGame loads its own scene with its own timer.
Mgr_TimerUI* Timer() { return engine::FindObjectOfType<Mgr_TimerUI>(); }
std::string TimeText() { return Timer()->txt_timer->text(); }
bool Shows(int number) { return Mgr_Counter::instance()->dic_root[number]->activeSelf(); }
bool PauseOpen() { return Popup_Pause::instance()->dic_root[Popup_Pause::BACKGROUND]->activeSelf(); }

// Until the state leaves `state`, or `seconds` have gone.
double RunWhile(PuzzleGame& game, STATE state, double seconds = 120) {
  // Counts frames rather than wall time. On hitting the limit it returns about `seconds` just as a
  // late change would, so callers check the state afterwards.
  int frames = 0;
  while (game.board().currentState() == state && frames < seconds * 60) {
    game.h().Frames(1);
    ++frames;
  }
  return frames / 60.0;
}

TEST(GameClockTest, AGameLastsFortyFiveSecondsOfPlayPlusTheSkillsTime) {
  struct Case {
    const char* sheets;
    std::vector<std::string> owned;
    const char* first;
    double length;
  } cases[] = {{"", {}, "00:45", 45}, {PuzzleGame::SkillFixture, {"SKILL_02_001"}, "01:05", 65}};
  // The second case owns a skill worth 20 s, so 45 + 20 = 65 s and the text starts at 01:05.
  for (const auto& c : cases) {
    PuzzleGame game(c.sheets, c.owned);
    EXPECT_EQ(TimeText(), c.first);
    // Just short of the countdown's end, so the unchanged text proves that the clock waits for
    // PLAY.
    game.h().Seconds(4.5);
    EXPECT_EQ(game.board().currentState(), STATE::READY);
    EXPECT_EQ(TimeText(), c.first) << "the countdown takes no time off";
    RunWhile(game, STATE::READY);
    // Starts counting where the previous RunWhile stopped, at the first frame out of READY. The
    // tolerance is one and a half frames.
    EXPECT_NEAR(RunWhile(game, STATE::PLAY), c.length, 1.5 / 60) << c.first;
    EXPECT_EQ(game.board().currentState(), STATE::OVER);
    EXPECT_EQ(TimeText(), "00:00");
  }
}

TEST(GameClockTest, TheTimeTextRoundsToTheMillisecondAndNeverGoesBelowZero) {
  PuzzleGame game;
  struct Case {
    float seconds;
    const char* text;
    // The share of 45 s, held between 0 and 1: 61 s still gives a full bar and -1.6 s an empty
    // one.
    float fill;
  } cases[] = {{44.9996f, "00:45", 1.f},   {44.4f, "00:44", 44.4f / 45}, {61.f, "01:01", 1.f},
               {0.4f, "00:00", 0.4f / 45}, {-0.01f, "00:00", 0.f},       {-1.6f, "00:00", 0.f}};
  for (const auto& c : cases) {
    Timer()->timer(c.seconds);
    EXPECT_EQ(TimeText(), c.text) << c.seconds;
    EXPECT_NEAR(Timer()->timebar->fillAmount(), c.fill, 1e-4) << c.seconds;
  }
}

// The counter hides its numbers when it is made: the board, before it in the
// scene, starts the countdown on its first frame.
TEST(GameClockTest, TheCountdownShowsFromTheFirstFrameOneNumberAtATime) {
  PuzzleGame game;
  EXPECT_TRUE(Shows(Mgr_Counter::BLACKPANEL));
  EXPECT_TRUE(Shows(Mgr_Counter::THREE));
  EXPECT_FALSE(Shows(Mgr_Counter::TWO));
  // Each number lasts 1.2 s, so this is about 0.1 s into TWO.
  game.h().Seconds(1.3);
  EXPECT_FALSE(Shows(Mgr_Counter::THREE));
  EXPECT_TRUE(Shows(Mgr_Counter::TWO));
}

TEST(GameClockTest, AFocusLossDuringTwoHoldsTwoUntilFocusReturns) {
  PuzzleGame game;
  game.h().Seconds(1.6);  // 0.4 s into TWO
  ASSERT_TRUE(Shows(Mgr_Counter::TWO));
  game.h().Focus(false);
  game.h().Frames(1);
  EXPECT_EQ(game.board().currentState(), STATE::READY_PAUSE);
  // Far longer than the rest of the countdown, so TWO can still be showing only if its time was
  // held.
  game.h().Seconds(10);
  EXPECT_TRUE(Shows(Mgr_Counter::TWO));
  EXPECT_EQ(TimeText(), "00:45");
  game.h().Focus(true);
  game.h().Frames(1);
  EXPECT_EQ(game.board().currentState(), STATE::READY);
  game.h().Seconds(0.7);
  EXPECT_TRUE(Shows(Mgr_Counter::TWO));  // 0.8 s of TWO were left
  // 0.7 + 0.2 = 0.9 s since focus came back, past the 0.8 s that TWO had left.
  game.h().Seconds(0.2);
  EXPECT_TRUE(Shows(Mgr_Counter::ONE));
  RunWhile(game, STATE::READY);
  EXPECT_EQ(game.board().currentState(), STATE::PLAY);
  // Focus lost during the countdown must not leave the pause popup open once play starts.
  EXPECT_FALSE(PauseOpen());
}

// The countdown's last step, when the app has no focus as play begins.
TEST(GameClockTest, ACountdownThatEndsWithoutFocusWaitsForThePauseButton) {
  PuzzleGame game;
  RunWhile(game, STATE::READY);
  // Called right after the state leaves READY, this halts the clock without going through the
  // pause popup.
  Mgr_Counter::instance()->Pause();
  const std::string halted = TimeText();
  game.h().Seconds(2);
  EXPECT_EQ(TimeText(), halted);
  EXPECT_TRUE(game.h().Tap("Canvas/1_Btn_Pause"));
  EXPECT_EQ(game.board().currentState(), STATE::PAUSE);
  EXPECT_TRUE(game.h().Tap("Canvas/9_Popup_Pause/3_Close"));
  EXPECT_EQ(game.board().currentState(), STATE::PLAY);
  // More than one second, so the text, which shows whole seconds, is bound to change if the clock
  // runs again.
  game.h().Seconds(1.1);
  EXPECT_NE(TimeText(), halted);
}

TEST(GameClockTest, TheBackKeyTogglesPauseInPlayAndDoesNothingBeforeOrAfter) {
  PuzzleGame game;
  game.h().Seconds(1);
  // The key press is only queued here; the frame that follows lets the game react to it.
  game.h().BackKey();
  game.h().Frames(1);
  EXPECT_EQ(game.board().currentState(), STATE::READY);
  EXPECT_FALSE(PauseOpen());
  RunWhile(game, STATE::READY);
  game.h().Seconds(5);
  game.h().BackKey();
  game.h().Frames(1);
  EXPECT_EQ(game.board().currentState(), STATE::PAUSE);
  EXPECT_TRUE(PauseOpen());
  const std::string paused = TimeText();
  game.h().Seconds(3);
  EXPECT_EQ(TimeText(), paused);
  game.h().BackKey();
  game.h().Frames(1);
  EXPECT_EQ(game.board().currentState(), STATE::PLAY);
  EXPECT_FALSE(PauseOpen());
  // The default limit of 120 s easily covers what remains of the 45 s.
  RunWhile(game, STATE::PLAY);
  EXPECT_EQ(game.board().currentState(), STATE::OVER);
  game.h().BackKey();
  game.h().Frames(1);
  EXPECT_EQ(game.board().currentState(), STATE::OVER);
  EXPECT_FALSE(PauseOpen());
}

TEST(GameClockTest, AnyFocusChangeInPlayPausesAndTheCloseButtonResumes) {
  PuzzleGame game;
  game.Play();
  game.h().Focus(false);
  game.h().Frames(1);
  EXPECT_EQ(game.board().currentState(), STATE::PAUSE);
  EXPECT_TRUE(PauseOpen());
  game.h().Focus(true);
  game.h().Frames(1);
  // Regaining focus does not resume play, unlike in the countdown; the player has to close the
  // popup.
  EXPECT_EQ(game.board().currentState(), STATE::PAUSE);
  EXPECT_TRUE(PauseOpen());
  EXPECT_TRUE(game.h().Tap("Canvas/9_Popup_Pause/3_Close"));
  EXPECT_EQ(game.board().currentState(), STATE::PLAY);
  EXPECT_FALSE(PauseOpen());
  // Called directly while in PLAY, because the gain above arrived when the game was already paused
  // and could not show this.
  Popup_Pause::instance()->OnChangeFocus(true);  // a gain pauses as a loss does
  EXPECT_EQ(game.board().currentState(), STATE::PAUSE);
}

// Once time is up a pause would resume a finished game that never pays.
TEST(GameClockTest, ThePauseButtonPausesPlayButNothingFromOverOn) {
  PuzzleGame game;
  game.Play();
  EXPECT_TRUE(game.h().Tap("Canvas/1_Btn_Pause"));
  EXPECT_EQ(game.board().currentState(), STATE::PAUSE);
  game.h().Tap("Canvas/9_Popup_Pause/3_Close");
  game.board().currentState(STATE::OVER);
  // Raises the click event itself, so the button's handlers run without a pointer having to hit
  // it.
  Mgr_GameUI::instance()->btn_pause->onClick.Raise();
  EXPECT_EQ(game.board().currentState(), STATE::OVER);
}

TEST(GameClockTest, LeavingThroughThePausePopupLoadsMainOnceAndPaysNothing) {
  PuzzleGame game;
  // Four A tiles are popped first so that the game has a tally, which leaving must not pay out.
  game.SetBoard({"BCDEBCD", "DEBCDEB", "BCDEBCD", "DEBCDEB", "BCDEBCD", "aEBCDEB", "aCDEBCD", "aEBCDEB", "aCDEBCD"});
  game.Play();
  game.board().MatchBlocks({0, 0});
  game.Settle();
  game.h().Seconds(2);
  game.board().currentState(STATE::PAUSE);
  auto* toMain = Popup_Pause::instance()->btn_ToMain.get();
  // Emptied so that the log check below sees only what the two clicks write.
  game.h().ClearLog();
  toMain->onClick.Raise();
  // A second click before the load finishes must not ask for the scene again.
  toMain->onClick.Raise();
  EXPECT_FALSE(game.h().LogContains("already loading"));
  game.h().Frames(2);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Main");
  EXPECT_EQ(GlobalData::UserData::Resources::Coin(), 0);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(GlobalData::UserData::Resources::Block::Count(k), 0);
  // Leaving from inside a pause must not keep a level on the back-button depth in the next scene.
  EXPECT_EQ(Mgr_BackButton::instance()->depth, 0);
}

}  // namespace
