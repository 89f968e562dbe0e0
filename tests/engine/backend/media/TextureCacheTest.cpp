#include "engine/backend/media/TextureCache.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/backend/media/TtfFontMetrics.h"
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
  void TearDown() override {
    cache.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  engine::TtfFontMetrics fonts;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<engine::TextureCache> cache;
  SDL_FRect uv{};
};

TEST_F(TextureCacheTest, AnimatedScaleReusesTheStepTexture) {
  auto image = ImageTexture(RenderFixture("halves.svg"), 100, 100);
  SDL_Texture* first = cache->Get(image, 1.0f, uv);
  ASSERT_TRUE(first);
  for (float scale = 1.0f; scale < 1.25f; scale += 0.01f) EXPECT_EQ(cache->Get(image, scale, uv), first);
  EXPECT_EQ(cache->rasterisations(), 1);
  int w = 0;
  SDL_QueryTexture(first, nullptr, nullptr, &w, nullptr);
  EXPECT_GE(w, 100);
  EXPECT_NE(cache->Get(image, 2.0f, uv), first);  // a sharper step for a bigger drawing
}

// Prepared art is made a little each frame before its scene shows, kept however
// long that takes, and drawn from then on without rasterising again.
TEST_F(TextureCacheTest, PreparedImagesAreMadeAheadWithinTheBudgetAndWaitForTheirScene) {
  auto image = ImageTexture(RenderFixture("halves.svg"), 100, 100);
  auto panel = ImageTexture(RenderFixture("panel.svg"), 100, 100);
  cache->Prepare({image, panel});
  cache->EndFrame();
  cache->PrepareSome(1.0f, 64, 64, 1);
  EXPECT_EQ(cache->rasterisations(), 0) << "nothing delays the first frame";
  cache->EndFrame();
  cache->PrepareSome(1.0f, 64, 64, 0);  // no time left: one image all the same
  EXPECT_EQ(cache->rasterisations(), 1);
  EXPECT_EQ(cache->waiting(), 1u);
  cache->PrepareSome(1.0f, 64, 64, 1);
  EXPECT_EQ(cache->waiting(), 0u);
  for (int frame = 0; frame < 600; ++frame) cache->EndFrame();
  ASSERT_TRUE(cache->Get(image, 1.0f, uv));
  ASSERT_TRUE(cache->Get(panel, 1.0f, uv));
  EXPECT_EQ(cache->rasterisations(), 2);
}

// Art prepared for the next scene waits through that scene's load; once that scene is
// left without drawing it too, it ages like drawn art and goes when it stays undrawn.
TEST_F(TextureCacheTest, PreparedArtNeverDrawnAgesOnceTheSceneAfterIsLeft) {
  auto drawn = ImageTexture(RenderFixture("halves.svg"), 100, 100);
  auto skipped = ImageTexture(RenderFixture("panel.svg"), 100, 100);
  cache->Prepare({drawn, skipped});
  cache->EndFrame();
  cache->EndFrame();
  cache->PrepareSome(1.0f, 64, 64, 1);
  ASSERT_EQ(cache->size(), 2u);
  cache->SceneLoaded();  // the scene they were prepared for
  EXPECT_EQ(cache->size(), 2u);
  ASSERT_TRUE(cache->Get(drawn, 1.0f, uv));
  for (int frame = 0; frame < 600; ++frame) cache->EndFrame();
  EXPECT_EQ(cache->size(), 1u) << "the undrawn one waits while its scene may come";
  cache->SceneLoaded();  // and the one after it
  EXPECT_EQ(cache->size(), 1u) << "the new scene may still draw it";
  for (int frame = 0; frame < 600; ++frame) cache->EndFrame();
  EXPECT_EQ(cache->size(), 0u) << "undrawn, it is freed like drawn art";
}

// Full-screen art prepared ahead is made a band a frame when time is short, and its
// first draw then makes nothing.
TEST_F(TextureCacheTest, LargeArtIsPreparedInBandsOverSeveralFrames) {
  auto scenery = ImageTexture(RenderFixture("scenery.svg"), engine::kReferenceWidth, engine::kReferenceHeight);
  cache->Prepare({scenery});
  cache->EndFrame();
  cache->EndFrame();
  int frames = 0;
  while (cache->waiting() && frames < 100) {
    cache->PrepareSome(0.3f, 324, 576, 0);
    cache->EndFrame();
    ++frames;
  }
  EXPECT_GE(frames, 3) << "one band a frame with no time to spare";
  EXPECT_EQ(cache->waiting(), 0u);
  EXPECT_EQ(cache->rasterisations(), 1);
  EXPECT_EQ(cache->packed(), 1u) << "it waits packed";
  bool opaque = false;
  EXPECT_TRUE(cache->GetFitted(scenery, 0.3f, 324, 576, opaque));
  EXPECT_TRUE(opaque);
  EXPECT_EQ(cache->rasterisations(), 1);
  EXPECT_EQ(cache->packed(), 0u);
}

// The pixels of `texture`, copied 1:1 onto a surface of its size.
std::vector<Uint32> PixelsOf(SDL_Renderer* renderer, SDL_Texture* texture) {
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  std::vector<Uint32> pixels(static_cast<std::size_t>(w) * h);
  SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, w, h);
  SDL_SetRenderTarget(renderer, target);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), w * 4);
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_DestroyTexture(target);
  return pixels;
}

// Prepared art waits in a fraction of its pixels' bytes, and its first draw gives the
// texture an unprepared draw makes.
TEST_F(TextureCacheTest, PreparedArtWaitsPackedAndDrawsAsUnprepared) {
  auto image = ImageTexture(RenderFixture("panel.svg"), 100, 100);
  cache->Prepare({image});
  cache->EndFrame();
  cache->EndFrame();
  cache->PrepareSome(1.0f, 64, 64, 1);
  ASSERT_EQ(cache->packed(), 1u);
  EXPECT_LT(cache->packedBytes(), 128u * 128 * 4 / 4);
  SDL_Texture* prepared = cache->Get(image, 1.0f, uv);
  ASSERT_TRUE(prepared);
  EXPECT_EQ(cache->packed(), 0u);
  engine::TextureCache unprepared(renderer, fonts);
  SDL_Texture* direct = unprepared.Get(image, 1.0f, uv);
  ASSERT_TRUE(direct);
  EXPECT_EQ(PixelsOf(renderer, prepared), PixelsOf(renderer, direct));
}

// Art still held from the scene left a moment ago is kept once prepared again, as
// when the puzzle prepares the main screen it came from.
TEST_F(TextureCacheTest, PreparingArtStillHeldKeepsItForItsScene) {
  auto scenery = ImageTexture(RenderFixture("scenery.svg"), engine::kReferenceWidth, engine::kReferenceHeight);
  bool opaque = false;
  ASSERT_TRUE(cache->GetFitted(scenery, 0.3f, 324, 576, opaque));
  cache->EndFrame();
  cache->Prepare({scenery});
  cache->EndFrame();
  cache->PrepareSome(0.3f, 324, 576, 1);
  EXPECT_EQ(cache->waiting(), 0u);
  for (int frame = 0; frame < 600; ++frame) cache->EndFrame();
  EXPECT_TRUE(cache->GetFitted(scenery, 0.3f, 324, 576, opaque));
  EXPECT_EQ(cache->rasterisations(), 1);
}

TEST_F(TextureCacheTest, SizeStepsRoundUp) {
  struct Case {
    int needed, step;
  } cases[] = {{1, 16}, {16, 16}, {17, 24}, {100, 128}, {128, 128}, {129, 192}, {1500, 1536}, {9000, 4096}};
  for (auto c : cases) EXPECT_EQ(engine::TextureCache::SizeStep(c.needed), c.step) << c.needed;
}

// A small window's texts need a quarter of the reference size's atlas.
TEST_F(TextureCacheTest, TheTextAtlasIsSizedForTheOutputScale) {
  struct Case {
    float scale;
    int size;
  } cases[] = {{1, 2048}, {2, 2048}, {0.8f, 2048}, {0.7f, 1024}, {0.506f, 1024}, {0.3f, 512}, {0.1f, 512}};
  for (auto c : cases) EXPECT_EQ(engine::TextAtlas::SizeFor(c.scale), c.size) << c.scale;
}

TEST_F(TextureCacheTest, TextsShareOneAtlasAndAreRenderedOnce) {
  auto label = TextTexture("Gold 1,234", 40, 200, 50);
  SDL_Texture* first = cache->Get(label, 1, uv);
  ASSERT_TRUE(first);
  SDL_FRect labelUv = uv;
  for (int frame = 0; frame < 10; ++frame) {
    EXPECT_EQ(cache->Get(label, 1, uv), first);
    cache->EndFrame();
  }
  EXPECT_EQ(cache->rasterisations(), 1);
  EXPECT_EQ(cache->Get(TextTexture("Level 7", 40, 200, 50), 1, uv), first);  // the same texture: one batch
  EXPECT_NE(uv.x, labelUv.x);
  EXPECT_GT(labelUv.w, 0);
  EXPECT_LT(labelUv.w, 0.2f);
}

TEST_F(TextureCacheTest, AFullAtlasStartsAfreshSoChangingCountersNeverRunOut) {
  SDL_Texture* atlas = nullptr;
  for (int frame = 0; frame < 1500 && cache->textAtlasResets() == 0; ++frame) {
    atlas = cache->Get(TextTexture("Gold " + std::to_string(frame * 7919), 90, 400, 100), 1, uv);
    cache->EndFrame();
  }
  EXPECT_GE(cache->textAtlasResets(), 1);
  EXPECT_TRUE(atlas);
  EXPECT_TRUE(cache->Get(TextTexture("after the reset", 90, 400, 100), 1, uv));
}

TEST_F(TextureCacheTest, MissingImageDrawsNothing) {
  EXPECT_EQ(cache->Get(ImageTexture("No/Such/Image", 10, 10), 1, uv), nullptr);
  EXPECT_EQ(cache->Get(engine::DrawTexture{}, 1, uv), nullptr);
}

}  // namespace
