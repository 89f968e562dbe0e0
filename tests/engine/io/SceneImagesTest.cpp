#include "engine/io/SceneImages.h"

#include <gtest/gtest.h>

#include "engine/io/Resources.h"

namespace {

// What a scene will draw is read from its file and the prefabs it places, each
// image once, in the order first named.
TEST(SceneImages, NamesEveryImageOfTheSceneAndItsPrefabsOnce) {
  engine::Resources::SetRoot(TOWERPOP_TEST_FIXTURES "/assets");
  auto images = engine::SceneImages::Of("Prepared");
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images[0], *engine::Resources::FindFile("Render/halves", {"svg"}));
  EXPECT_EQ(images[1], *engine::Resources::FindFile("Render/panel", {"svg"}));
  EXPECT_TRUE(engine::SceneImages::Of("NoSuchScene").empty());
  EXPECT_TRUE(engine::SceneImages::Of("Syntax").empty());  // a broken file prepares nothing
}

}  // namespace
