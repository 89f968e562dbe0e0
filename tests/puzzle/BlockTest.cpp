/*
 * Runs tiles on a real board and checks how they react to presses, how they are removed and
 * replaced, and when they idle. A press in play marks the whole matching group, each marked tile
 * plays its removal animation, and the end of that animation hands the cell back for a refill.
 * Board state, animations and object lifetime move on with the frames, so most tests act, run some
 * time and then look.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/scene2d/Camera.h"
#include "puzzle/BlockExplosionEff.h"
#include "puzzle/Mgr_GameOver.h"
#include "puzzle/PuzzleGame.h"

using testing_support::PuzzleGame;
using STATE = Mgr_Playboard::STATE;

namespace {

// Column 0, rows 0..3: a group of four A.
const std::vector<std::string> kFourA = {"BCDEBCD", "DEBCDEB", "BCDEBCD", "DEBCDEB", "BCDEBCD",
                                         "aEBCDEB", "aCDEBCD", "aEBCDEB", "aCDEBCD"};

TEST(BlockTest, APressPopsItsGroupOnlyInPlay) {
  for (STATE state : {STATE::READY, STATE::READY_PAUSE, STATE::PAUSE, STATE::OVER, STATE::PLAY}) {
    PuzzleGame game;
    game.SetBoard(kFourA);
    game.board().currentState(state);
    game.Press(0, 1);
    game.h().Frames(1);
    EXPECT_EQ(game.Removing().size(), state == STATE::PLAY ? 4u : 0u) << static_cast<int>(state);
  }
}

TEST(BlockTest, APressOnATileBeingRemovedStartsNoMatch) {
  PuzzleGame game;
  game.SetBoard(kFourA);
  game.Play();
  game.At(0, 0)->Dest();
  game.Press(0, 0);
  game.h().Frames(1);
  // Only the tile removed by hand counts; a match would have taken its three neighbours as well
  // and raised the combo.
  EXPECT_EQ(game.Removing().size(), 1u);
  EXPECT_EQ(game.Combo(), 0);
}

TEST(BlockTest, AFingerOnTheBoardReachesTheTileThroughTheRaycast) {
  PuzzleGame game;
  game.SetBoard(kFourA);
  game.Play();
  // The tile's world position is turned into a screen point, so the tap has to find the tile
  // through the camera.
  engine::Vec3 at = engine::Camera::main()->WorldToScreenPoint(game.At(0, 2)->transform()->position());
  game.h().TapAt({at.x, at.y});
  EXPECT_EQ(game.Removing(), PuzzleGame::Marked(kFourA));
}

TEST(BlockTest, ARemovalStartsOnceAndHandsItsCellBackOnce) {
  PuzzleGame game;
  Block* tile = game.At(2, 2);
  tile->Dest();
  game.h().Seconds(0.2);
  // Kept for comparison: restarting the animation would send the time back towards zero, whereas
  // one more frame must carry it further.
  const float played = tile->anim->GetCurrentAnimatorStateInfo().normalizedTime;
  EXPECT_TRUE(tile->anim->IsName("Remove"));
  tile->Dest();  // neither rebinds nor sets "Remove" again
  tile->Shake();
  game.h().Frames(1);
  EXPECT_TRUE(tile->anim->IsName("Remove"));
  EXPECT_GT(tile->anim->GetCurrentAnimatorStateInfo().normalizedTime, played);

  // The Ref turns empty once the tile is destroyed; the raw pointer must not be used after that.
  engine::Ref<Block> gone = tile;
  tile->AnimCallback("Remove");
  tile->AnimCallback("Remove");
  game.h().Frames(1);
  EXPECT_FALSE(gone);
  int refill = 0;
  for (int y = 9; y < static_cast<int>(game.board().List_Blocks[2].size()); ++y)
    refill += game.board().List_Blocks[2][y] ? 1 : 0;
  EXPECT_LE(refill, 1);  // one replacement, which may already have fallen in
  int tiles = 0;
  for (const auto& cell : game.board().List_Blocks[2]) tiles += cell ? 1 : 0;
  // Eight remaining tiles and one replacement make nine; handing the cell back twice would make
  // ten.
  EXPECT_EQ(tiles, 9);
}

TEST(BlockTest, ThePopBringsAnExplosionThatClearsItself) {
  PuzzleGame game;
  game.At(4, 4)->Dest();
  game.h().Seconds(0.15);
  BlockExplosionEff* eff = engine::FindObjectOfType<BlockExplosionEff>();
  ASSERT_NE(eff, nullptr);
  // The effect has no parent, so it does not depend on the tile that is going away.
  EXPECT_EQ(eff->gameObject()->parent(), nullptr);
  engine::Ref<BlockExplosionEff> ref = eff;
  game.h().Seconds(0.5);
  EXPECT_FALSE(ref);
}

TEST(BlockTest, ATileRestingInNormalCBecomesKindCThatFrame) {
  PuzzleGame game;
  Block* tile = game.At(1, 1);
  // Starts from kind A, so that ending as C can only come from the animation state.
  tile->BlockGenerate(Block::ID::A);
  tile->anim->Play("Normal_C");
  game.h().Frames(1);
  EXPECT_EQ(tile->BlockID(), Block::ID::C);
  EXPECT_EQ(tile->anim->runtimeAnimatorController(), tile->anims[2]);
  EXPECT_TRUE(tile->anim->IsName("Rest"));
}

TEST(BlockTest, TilesIdleNowAndThenUntilTheGameIsOver) {
  PuzzleGame game;
  game.Play();
  auto idling = [&] {
    int n = 0;
    for (int x = 0; x < 7; ++x)
      for (int y = 0; y < 9; ++y) n += game.At(x, y)->anim->IsName("Idle") ? 1 : 0;
    return n;
  };
  int seen = 0;
  // Nothing here ends the game; the loop relies on play running out by itself.
  while (game.board().currentState() == STATE::PLAY) {
    game.h().Seconds(0.25);
    seen += idling();
  }
  EXPECT_GT(seen, 0);
  ASSERT_TRUE(Mgr_GameOver::instance()->isGameOver);
  game.h().Seconds(80);  // every idle routine has woken once since
  seen = 0;
  // Samples ten seconds, 40 times 0.25, in which no tile may idle.
  for (int i = 0; i < 40; ++i) {
    game.h().Seconds(0.25);
    seen += idling();
  }
  EXPECT_EQ(seen, 0);
}

}  // namespace
