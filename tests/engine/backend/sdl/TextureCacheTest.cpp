/*
 * Checks when the texture cache draws afresh and when it reuses, by comparing returned pointers
 * and counting rasterisations. The fixture draws into a memory surface with a software renderer,
 * so no window is needed. EndFrame marks the passing of frames, by which unused entries age out.
 */
#include "engine/backend/sdl/TextureCache.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/backend/sdl/TtfFontMetrics.h"
#include "support/DrawListFixtures.h"

namespace {
using namespace testing_support;

class TextureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
    cache = std::make_unique<engine::TextureCache>(renderer, fonts);
  }
  // The cache goes first because its textures belong to the renderer, which in turn draws into the
  // surface.
  void TearDown() override {
    cache.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  engine::TtfFontMetrics fonts;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<engine::TextureCache> cache;
};

TEST_F(TextureCacheTest, AnimatedScaleReusesTheStepTexture) {
  auto image = ImageTexture(RenderFixture("halves.svg"), 100, 100);
  SDL_Texture* first = cache->Get(image, 1.0f);
  ASSERT_TRUE(first);
  // These scales need 100 to about 125 pixels, which all round up to the 128 step; scale 2 needs
  // 200 and leaves it.
  for (float scale = 1.0f; scale < 1.25f; scale += 0.01f) EXPECT_EQ(cache->Get(image, scale), first);
  EXPECT_EQ(cache->rasterisations(), 1);
  int w = 0;
  SDL_QueryTexture(first, nullptr, nullptr, &w, nullptr);
  EXPECT_GE(w, 100);
  EXPECT_NE(cache->Get(image, 2.0f), first);  // a sharper step for a bigger drawing
}

TEST_F(TextureCacheTest, SizeStepsRoundUp) {
  struct Case {
    // Sizes round up, 129 to 192 for instance, but stop at 4096, so 9000 gets less than it asked
    // for.
    int needed, step;
  } cases[] = {{1, 16}, {16, 16}, {17, 24}, {100, 128}, {128, 128}, {129, 192}, {1500, 1536}, {9000, 4096}};
  for (auto c : cases) EXPECT_EQ(engine::TextureCache::SizeStep(c.needed), c.step) << c.needed;
}

TEST_F(TextureCacheTest, UnchangedTextIsRenderedOnceAndUnusedTextIsFreed) {
  auto label = TextTexture("Gold 1,234", 40, 200, 50);
  SDL_Texture* first = cache->Get(label, 1);
  for (int frame = 0; frame < 10; ++frame) {
    EXPECT_EQ(cache->Get(label, 1), first);
    cache->EndFrame();
  }
  EXPECT_EQ(cache->rasterisations(), 1);
  // A counter that changes leaves its old texts behind; they go after a while.
  for (int frame = 0; frame < 300; ++frame) {
    cache->Get(TextTexture(std::to_string(frame), 40, 50, 50), 1);
    cache->EndFrame();
  }
  // 300 different counter texts went in, so over a hundred must have been dropped.
  EXPECT_LT(cache->size(), 200u);
}

TEST_F(TextureCacheTest, MissingImageDrawsNothing) {
  EXPECT_EQ(cache->Get(ImageTexture("No/Such/Image", 10, 10), 1), nullptr);
  EXPECT_EQ(cache->Get(engine::DrawTexture{}, 1), nullptr);
}

}  // namespace
