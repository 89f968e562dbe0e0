#include "engine/backend/media/BandedSvg.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <fstream>

#include "support/DrawListFixtures.h"

namespace {
using testing_support::RenderFixture;

SDL_Surface* Whole(const std::string& file, int step) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  SDL_Surface* s = step > 0 ? IMG_LoadSizedSVG_RW(rw, step, 0) : IMG_LoadSizedSVG_RW(rw, 0, -step);
  SDL_RWclose(rw);
  return s;
}

// Window sizes asked for both ways (a height, a width), the reference size, and a
// size at which the whole comes out a row taller than asked for.
TEST(BandedSvg, BandsMakeTheWholeRasterToWithinAFewUnitsOfAFewPixels) {
  const std::string file = RenderFixture("scenery.svg");
  for (int step : {-972, 546, -1920, 333}) {
    SCOPED_TRACE(step);
    auto banded = engine::BandedSvg::Open(file, step, 16 * 1024);
    ASSERT_TRUE(banded);
    EXPECT_GE(banded->bands(), 3);
    int bands = 0;
    while (!banded->done()) {
      ASSERT_TRUE(banded->Next());
      ++bands;
    }
    EXPECT_EQ(bands, banded->bands());
    SDL_Surface* cut = banded->Take();
    SDL_Surface* whole = Whole(file, step);
    ASSERT_TRUE(cut && whole);
    ASSERT_EQ(cut->w, whole->w);
    ASSERT_EQ(cut->h, whole->h);
    long differing = 0, bytes = static_cast<long>(whole->w) * whole->h * 4;
    int most = 0;
    for (int y = 0; y < whole->h; ++y)
      for (int x = 0; x < whole->w * 4; ++x) {
        int a = static_cast<Uint8*>(whole->pixels)[y * whole->pitch + x];
        int b = static_cast<Uint8*>(cut->pixels)[y * cut->pitch + x];
        if (a != b) ++differing, most = std::max(most, std::abs(a - b));
      }
    // A band's edges land a hair from where the whole's do, which can flip one of a
    // pixel's coverage samples: a few hundredths of the bytes, by a few units.
    EXPECT_LE(most, 16);
    EXPECT_LT(differing, bytes / 1000);
    SDL_FreeSurface(cut);
    SDL_FreeSurface(whole);
  }
}

// What it cannot cut it refuses, and the caller rasterises whole.
TEST(BandedSvg, RefusesRootsItCannotCut) {
  const struct {
    const char* root;
    bool cut;
  } cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="800">)", true},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width='400px' height="800" viewBox="10,20 200 400">)", true},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="800" preserveAspectRatio="none">)", false},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="10cm" height="800">)", false},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="100%" height="800">)", false},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" height="800" viewBox="0 0 400 800">)", false},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="800" viewBox="0 0 400 400">)", false},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="800" viewBox="0 0 -4 8">)", false},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="800)", false},
  };
  const std::string file = ::testing::TempDir() + "banded-root.svg";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.root);
    std::ofstream(file) << c.root << R"(<rect width="400" height="800" fill="#123456"/></svg>)";
    EXPECT_EQ(engine::BandedSvg::Open(file, 400, 16 * 1024) != nullptr, c.cut);
  }
  EXPECT_EQ(engine::BandedSvg::Open(RenderFixture("no-such.svg"), 400, 16 * 1024), nullptr);
  // Too small to be worth two bands.
  EXPECT_EQ(engine::BandedSvg::Open(RenderFixture("halves.svg"), 100, 16 * 1024), nullptr);
  std::remove(file.c_str());
}

}  // namespace
