/*
 * Loads sprites whose sidecar files set borders and pivot, and checks that a bad sidecar ends the
 * load with an AssetError naming the file and the mistake.
 */
#include <gtest/gtest.h>

#include "engine/io/AssetError.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "support/Harness.h"

namespace {

TEST(SpriteLoaderTest, ASidecarGivesNineSliceBordersAndThePivot) {
  testing_support::Harness h;
  auto sprite = engine::Resources::Load<engine::Sprite>("Sprites/frame");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->size(), engine::Vec2(100, 80));
  const float expected[4] = {10, 6, 12, 8};  // left, bottom, right, top
  // The index is streamed so that a failure tells which side is wrong.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(sprite->border[i], expected[i]) << i;
  EXPECT_EQ(sprite->pivot, engine::Vec2(0.5f, 0));
}

TEST(SpriteLoaderTest, ABadSidecarIsAnErrorNamingItsFile) {
  testing_support::Harness h;
  struct Case {
    const char* path;
    const char* message;
  } cases[] = {{"Sprites/wide", "wide.sprite.json: the borders are wider than the image"},
               {"Sprites/typo", "typo.sprite.json: unknown setting \"borders\""}};
  for (const auto& c : cases) {
    try {
      engine::Resources::Load<engine::Sprite>(c.path);
      // Reached only when Load did not throw; without it a sidecar wrongly accepted would pass
      // unnoticed.
      ADD_FAILURE() << c.path << " loaded";
    } catch (const engine::AssetError& e) {
      // Searched as a fragment, so text around the message does not matter.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
