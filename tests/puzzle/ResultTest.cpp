/*
 * Plays whole puzzle games on simulated frames and checks what a combo sounds like and earns, and
 * how the result popup turns those earnings into stored resources. Combocount raises the combo,
 * its end adds coins to Mgr_CoinUI, and Run on the popup pays those coins and the block tallies
 * into Resources. The managers are reached through their singletons, so every test builds its
 * PuzzleGame before touching them. Some tests let the clock bring up the result, others call Run
 * directly.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/GlobalData.h"
#include "engine/io/SceneManager.h"
#include "puzzle/Mgr_BlockCount.h"
#include "puzzle/Mgr_CoinUI.h"
#include "puzzle/Mgr_ComboUI.h"
#include "puzzle/Mgr_GameOver.h"
#include "puzzle/Popup_GameOver.h"
#include "puzzle/PuzzleGame.h"
#include "shell/Mgr_Audio.h"

using testing_support::PuzzleGame;
using STATE = Mgr_Playboard::STATE;
using Resources = GlobalData::UserData::Resources;
using SE = Mgr_Audio::ID_SE;

namespace {

Mgr_ComboUI& Combo() { return *Mgr_ComboUI::instance(); }
Popup_GameOver& Result() { return *Mgr_GameOver::instance()->popup; }
// Asks for activeInHierarchy, so a popup under a switched-off parent counts as hidden too.
bool ResultShown() { return Result().gameObject()->activeInHierarchy(); }
std::string CoinText() { return Result().CoinCount->text(); }

// The one combo pop playing, with every player stopped before the combo rose.
int ComboSoundOf(int combo) {
  Mgr_Audio* audio = Mgr_Audio::instance();
  for (const auto& p : audio->se_list) p->audio()->Stop();
  Combo().Combocount(combo);
  // Stays -1 when no effect clip is playing, which matches no identifier. A clip's position in SE
  // serves as its identifier.
  int found = -1;
  for (const auto& p : audio->se_list)
    for (int id = 0; id < static_cast<int>(audio->SE.size()); ++id)
      if (p->audio()->isPlaying() && p->audio()->clip() == audio->SE[id]) found = id;
  return found;
}

TEST(ComboTest, EachComboPlaysItsPopUpToTheTwentyFourthAndThenTheLast) {
  PuzzleGame game;
  for (int combo = 1; combo <= 30; ++combo) {
    // Combo 1 expects BLOCK_EXP_00, combo 24 the pop 23 places further on, and combo 30 is held at
    // that same last one.
    const int expected = static_cast<int>(SE::BLOCK_EXP_00) + std::min(combo, 24) - 1;
    EXPECT_EQ(ComboSoundOf(combo), expected) << combo;
    EXPECT_EQ(Combo().txt_combo->text(), std::to_string(combo));
  }
  EXPECT_EQ(static_cast<int>(SE::BLOCK_EXP_23), 24);
  Combo().Combocount(0);
  EXPECT_EQ(Combo().txt_combo->text(), "");
}

TEST(ComboTest, AComboEndsWhenItsAnimationPlaysOutAndPaysItsLengthTimesTheRate) {
  PuzzleGame game(PuzzleGame::SkillFixture, {"SKILL_03_001", "SKILL_06_001"});
  game.Play();
  for (int group = 0; group < 3; ++group) {
    Combo().Combocount(Combo().Combocount() + 1);
    game.h().Seconds(0.5);  // each pop restarts the combo's window
  }
  // Three waits of 0.5 s outlast a single window, so the count is still 3 only because the later
  // pops renewed it.
  EXPECT_EQ(Combo().Combocount(), 3);
  game.h().Seconds(1.3);
  EXPECT_EQ(Combo().Combocount(), 0);
  EXPECT_EQ(Combo().MaxCombo, 3);
  // Three pops at a rate of 1.5 make 4.5. The fraction is dropped before the bonus: doubling first
  // would pay 9, not 8.
  EXPECT_FLOAT_EQ(Mgr_CoinUI::instance()->count(), 4.5f);
  EXPECT_EQ(Mgr_CoinUI::instance()->txt_count->text(), "4");
  Result().Run();
  EXPECT_EQ(CoinText(), "8");  // the whole 4 at the income bonus of 2
  EXPECT_EQ(Resources::Coin(), 8);
  EXPECT_EQ(Result().Combo->text(), "Combo X 3");
}

TEST(ComboTest, APauseHoldsTheCombo) {
  PuzzleGame game;
  game.Play();
  Combo().Combocount(2);
  game.board().currentState(STATE::PAUSE);
  // Far longer than the 1.3 s that ends a running combo below.
  game.h().Seconds(5);
  EXPECT_EQ(Combo().Combocount(), 2);
  game.board().currentState(STATE::PLAY);
  game.h().Seconds(1.3);
  EXPECT_EQ(Combo().Combocount(), 0);
}

TEST(ResultTest, AGameWithoutAPopPaysNothingAndSaysSo) {
  PuzzleGame game;
  game.Play();
  while (!ResultShown() && game.h().world().time().frameCount() < 60 * 70) game.h().Frames(1);
  // The loop gives up after 4200 frames, 70 s of play, so a result that never comes fails here
  // instead of hanging.
  ASSERT_TRUE(ResultShown());
  EXPECT_EQ(CoinText(), "0");
  EXPECT_EQ(Result().Combo->text(), "Combo X 0");
  EXPECT_EQ(Resources::Coin(), 0);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Resources::Block::Count(k), 0) << k;
  EXPECT_TRUE(Mgr_GameOver::instance()->GameOverMsg->activeSelf());
  EXPECT_FLOAT_EQ(Mgr_GameOver::instance()->GameOverScroll->localPosition().y, Mgr_GameOver::ScrollEndY);
}

TEST(ResultTest, TheResultWaitsForTheComboRunningAtTheEndAndPaysItOnce) {
  PuzzleGame game;
  game.Play();
  auto* tally = Mgr_BlockCount::instance()->group.get();
  tally->SetCount(Block::ID::A, 3);
  tally->SetCount(Block::ID::E, 7);
  Combo().Combocount(2);
  game.board().currentState(STATE::OVER);
  // After 1 s the combo still holds the scroll back; at 1.5 s the scroll is out without the popup;
  // by 3.6 s the popup is up.
  game.h().Seconds(1);
  EXPECT_FALSE(Mgr_GameOver::instance()->GameOverScroll->gameObject()->activeSelf());  // the combo still runs
  game.h().Seconds(0.5);
  EXPECT_EQ(Combo().Combocount(), 0);
  EXPECT_TRUE(Mgr_GameOver::instance()->GameOverScroll->gameObject()->activeSelf());
  EXPECT_FALSE(ResultShown());
  game.h().Seconds(2.1);
  ASSERT_TRUE(ResultShown());
  EXPECT_EQ(CoinText(), "2");
  EXPECT_EQ(Resources::Coin(), 2);
  // The store counts blocks by number: A is 0 and E is 4.
  EXPECT_EQ(Resources::Block::Count(0), 3);
  EXPECT_EQ(Resources::Block::Count(4), 7);
  EXPECT_EQ(Result().group->GetCount(Block::ID::E), 7);
  // A second Run must add nothing, or the coins would read 4 and the E blocks 14.
  Result().Run();
  EXPECT_EQ(Resources::Coin(), 2);
  EXPECT_EQ(Resources::Block::Count(4), 7);
}

// A listener failing half way through stands for a crash: the payout keeps all
// of it or none.
TEST(ResultTest, ThePayoutReachesTheRecordWhollyOrNotAtAll) {
  PuzzleGame game;
  Mgr_CoinUI::instance()->count(5);
  for (int k = 0; k < 5; ++k) Mgr_BlockCount::instance()->group->SetCount(static_cast<Block::ID>(k), 4);
  // Only one of the five kinds fails, so a payout written piece by piece would leave coins or
  // other kinds behind.
  auto failing = Resources::Block::OnChangeBlock.Subscribe([](int id) {
    if (id == 3) throw std::runtime_error("the store went away");
  });
  EXPECT_THROW(Result().Run(), std::runtime_error);
  EXPECT_EQ(Resources::Coin(), 0);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Resources::Block::Count(k), 0) << k;
}

TEST(ResultTest, RetryStartsAFreshGameOnTheStoredPayoutAndActsOnTheFirstClick) {
  PuzzleGame game;
  Mgr_CoinUI::instance()->count(3);
  Mgr_BlockCount::instance()->group->SetCount(Block::ID::B, 2);
  Result().Run();
  // A Ref turns false once its object is destroyed, which shows below that the old board is really
  // gone.
  engine::Ref<Mgr_Playboard> old = &game.board();
  game.h().ClearLog();
  // The first click decides: the second Retry and the late Main must neither start another load
  // nor change the destination.
  Result().btn_Retry->onClick.Raise();
  Result().btn_Retry->onClick.Raise();
  Result().btn_Main->onClick.Raise();
  EXPECT_FALSE(game.h().LogContains("already loading"));
  game.h().Frames(2);
  EXPECT_FALSE(old);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "MainGame");
  ASSERT_TRUE(Mgr_Playboard::instance);
  game.h().Frames(1);
  EXPECT_EQ(Mgr_Playboard::instance->currentState(), STATE::READY);
  // The tallies of the game start again from zero, while the stored 3 coins and 2 blocks outlive
  // the scene change.
  EXPECT_EQ(Mgr_BlockCount::instance()->group->GetCount(Block::ID::B), 0);
  EXPECT_EQ(Mgr_CoinUI::instance()->count(), 0.f);
  EXPECT_EQ(Resources::Coin(), 3);
  EXPECT_EQ(Resources::Block::Count(1), 2);
}

TEST(ResultTest, MainLeavesForTheMainScreen) {
  PuzzleGame game;
  Result().Run();
  Result().btn_Main->onClick.Raise();
  game.h().Frames(2);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Main");
}

}  // namespace
