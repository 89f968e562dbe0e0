#include "engine/backend/sdl/WindowRule.h"

#include <gtest/gtest.h>

#include "engine/backend/media/Letterbox.h"

namespace {

TEST(WindowRule, LargestNineBySixteenInNinetyPercentOfTheDisplay) {
  struct Case {
    int displayW, displayH, aspectW, aspectH, w, h;
  } cases[] = {
      {1920, 1080, 9, 16, 546, 972},       // landscape desktop: height decides
      {1280, 2160, 9, 16, 1093, 1944},     // the test display
      {1000, 3000, 9, 16, 900, 1600},      // a narrow display: width decides
      {1920, 1080, 1080, 1920, 546, 972},  // a resolution request keeps its aspect
      {1920, 1080, 0, 0, 546, 972},        // nonsense falls back to portrait
  };
  for (const auto& c : cases) {
    auto r = engine::WindowRule::Fit(c.displayW, c.displayH, c.aspectW, c.aspectH);
    EXPECT_EQ(r.width, c.w) << c.displayW << "x" << c.displayH;
    EXPECT_EQ(r.height, c.h) << c.displayW << "x" << c.displayH;
  }
}

TEST(Letterbox, MapsOutputPixelsToTheReferenceBothWays) {
  // A high-DPI window of 1092 x 972 pixels: the reference is 546.75 wide, centred.
  auto box = engine::Letterbox::Fit(1092, 972);
  EXPECT_FLOAT_EQ(box.scale, 972.f / 1920);
  EXPECT_NEAR(box.offset.x, (1092 - 1080 * box.scale) / 2, 1e-3);
  EXPECT_NEAR(box.offset.y, 0, 1e-3);
  engine::Vec2 centre = box.ToReference({546, 486});
  EXPECT_NEAR(centre.x, 540, 0.01);
  EXPECT_NEAR(centre.y, 960, 0.01);
  engine::Vec2 back = box.ToOutput(box.ToReference({300, 100}));
  EXPECT_NEAR(back.x, 300, 1e-3);
  EXPECT_NEAR(back.y, 100, 1e-3);
  EXPECT_LT(box.ToReference({0, 0}).x, 0);  // a press on the bar lies outside the reference
}

}  // namespace
