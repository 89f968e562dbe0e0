#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"
#include "engine/io/Resources.h"
#include "puzzle/Block.h"
#include "puzzle/PuzzleAnimationCheck.h"
#include "support/Harness.h"

using engine::AnimatorController;
using testing_support::Harness;

namespace {

// A cascade lands in the frame after a removal ends and pops at the end of that
// frame; its combo step comes one frame later still. If the combo animation
// ended first, the cascade would start a new combo and the game-over wait could
// read a settled board too early.
TEST(PuzzleAnimationsTest, TheComboWindowOutlastsEveryRemovalByTwoOfTheLongestFrames) {
  Harness h{Harness::GameAssets()};
  auto combo = engine::Resources::Load<AnimatorController>(PuzzleAnimationCheck::ComboController);
  ASSERT_TRUE(combo);
  auto window = PuzzleAnimationCheck::ComboWindow(*combo);
  ASSERT_TRUE(window);
  EXPECT_FLOAT_EQ(*window, combo->layers()[0].states[combo->StateIndex(0, "Combo")].clip->length());
  for (const char* path : Block::AnimationSets) {
    auto set = engine::Resources::Load<AnimatorController>(path);
    ASSERT_TRUE(set) << path;
    auto removal = PuzzleAnimationCheck::RemoveTime(*set);
    ASSERT_TRUE(removal) << path;
    EXPECT_GE(*window, PuzzleAnimationCheck::ShortestComboWindow(*removal)) << path;
    EXPECT_GT(*window, *removal + 1.f / 60) << path;
  }
  EXPECT_TRUE(PuzzleAnimationCheck::CheckAll().empty());
}

TEST(PuzzleAnimationsTest, ABrokenTileSetIsToldProblemByProblem) {
  Harness h{TOWERPOP_TEST_FIXTURES "/puzzle"};
  auto set = engine::Resources::Load<AnimatorController>("Anim/BrokenTiles");
  ASSERT_TRUE(set);
  auto problems = PuzzleAnimationCheck::CheckTileSet(*set);
  const char* expected[] = {"no trigger \"Idle\"",
                            "the default state \"Normal_A\" would re-take its kind every frame",
                            "the shake does not lead to \"Normal_B\" for NEXT_ID 1",
                            "the removal loops",
                            "the removal has a way out",
                            "a second \"Remove\" trigger would restart the removal",
                            "the removal sends no AnimCallback \"Eff\""};
  for (const char* message : expected) {
    bool found = false;
    for (const auto& p : problems)
      found |= p.find(message) != std::string::npos && p.find("BrokenTiles") != std::string::npos;
    EXPECT_TRUE(found) << message;
  }
  EXPECT_EQ(problems.size(), 10u);  // Normal_B .. Normal_E each missing
}

}  // namespace
