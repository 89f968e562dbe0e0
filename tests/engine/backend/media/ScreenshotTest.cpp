#include "engine/backend/media/Screenshot.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include "engine/backend/media/TtfFontMetrics.h"
#include "support/DrawListFixtures.h"
#include "support/TempDir.h"

namespace {
using namespace testing_support;
using engine::Color;
using engine::DrawList;
using engine::Rect;

const Color kBackground = Color::FromBytes(40, 40, 40);

class ScreenshotTest : public ::testing::Test {
 protected:
  DrawList List() {
    DrawList list;
    list.clearColor = kBackground;
    return list;
  }
  engine::Screenshot::Surface Shot(const DrawList& list, int w = engine::kReferenceWidth,
                                   int h = engine::kReferenceHeight) {
    auto s = engine::Screenshot::Render(list, fonts, w, h);
    EXPECT_TRUE(s);
    return s;
  }
  engine::TtfFontMetrics fonts;
};

TEST_F(ScreenshotTest, DrawsAnImageWhereItsQuadIs) {
  DrawList list = List();
  list.commands.push_back(Quad(ImageTexture(RenderFixture("halves.svg"), 200, 200), {100, 100, 200, 200}));
  auto s = Shot(list);
  EXPECT_TRUE(Near(PixelAt(s.get(), 150, 200), 255, 0, 0));
  EXPECT_TRUE(Near(PixelAt(s.get(), 250, 200), 0, 255, 0));
  EXPECT_TRUE(Near(PixelAt(s.get(), 50, 50), 40, 40, 40));
  EXPECT_TRUE(Near(PixelAt(s.get(), 350, 200), 40, 40, 40));
}

TEST_F(ScreenshotTest, TintAndAlphaMultiplyTheImage) {
  DrawList list = List();
  list.commands.push_back(
      Quad(ImageTexture(RenderFixture("panel.svg"), 100, 100), {0, 0, 100, 100}, Color(1, 0, 0, 0.5f)));
  auto s = Shot(list);
  // White centre tinted red at half alpha over the grey background.
  EXPECT_TRUE(Near(PixelAt(s.get(), 50, 50), (255 + 40) / 2, 20, 20, 8));
}

TEST_F(ScreenshotTest, PartlyFilledImageShowsOnlyItsFilledPart) {
  // A horizontal fill of 0.4 draws the left 40 % of the quad with the left 40 % of the texture.
  DrawList list = List();
  list.commands.push_back(
      Quad(ImageTexture(RenderFixture("halves.svg"), 500, 100), {0, 500, 200, 100}, Color::White(), {0, 0, 0.4f, 1}));
  auto s = Shot(list);
  EXPECT_TRUE(Near(PixelAt(s.get(), 20, 550), 255, 0, 0));
  EXPECT_TRUE(Near(PixelAt(s.get(), 190, 550), 255, 0, 0));  // only red: 0.4 < 0.5
  EXPECT_TRUE(Near(PixelAt(s.get(), 300, 550), 40, 40, 40));
}

TEST_F(ScreenshotTest, NineSliceKeepsItsBordersAtAnySize) {
  // Nine quads of panel.svg (border 20 of 100) stretched to 600 x 300: the frame
  // stays 20 px wide, only the middle grows.
  DrawList list = List();
  const float b = 20, x0 = 100, y0 = 800, w = 600, h = 300;
  const float xs[] = {x0, x0 + b, x0 + w - b, x0 + w}, ys[] = {y0, y0 + b, y0 + h - b, y0 + h};
  const float us[] = {0, 0.2f, 0.8f, 1};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      list.commands.push_back(Quad(ImageTexture(RenderFixture("panel.svg"), 100, 100),
                                   {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, Color::White(),
                                   {us[i], us[j], us[i + 1] - us[i], us[j + 1] - us[j]}));
  auto s = Shot(list);
  EXPECT_TRUE(Near(PixelAt(s.get(), 105, 805), 0, 0, 255));
  EXPECT_TRUE(Near(PixelAt(s.get(), 115, 950), 0, 0, 255));      // left border, mid height
  EXPECT_TRUE(Near(PixelAt(s.get(), 130, 950), 255, 255, 255));  // a stretched border would still be blue
  EXPECT_TRUE(Near(PixelAt(s.get(), 400, 950), 255, 255, 255));
  EXPECT_TRUE(Near(PixelAt(s.get(), 695, 1095), 0, 0, 255));
}

TEST_F(ScreenshotTest, ClipRectangleCutsTheCommand) {
  DrawList list = List();
  auto quad = Quad({}, {0, 0, 400, 400}, Color(1, 1, 0));
  quad.clip = true;
  quad.clipRect = {0, 0, 200, 400};
  list.commands.push_back(quad);
  auto s = Shot(list);
  EXPECT_TRUE(Near(PixelAt(s.get(), 100, 100), 255, 255, 0));
  EXPECT_TRUE(Near(PixelAt(s.get(), 300, 100), 40, 40, 40));
}

// Outline as the game draws it: four copies offset by (±x, ±y) in the outline
// colour, then the text itself; one white texture tinted five times.
TEST_F(ScreenshotTest, OutlinedTextInLatinHangulAndKana) {
  const char* samples[] = {"Tower Pop", "\xED\x83\x80\xEC\x9B\x8C", "\xE3\x81\x9F\xE3\x81\xB9\xE3\x82\x8B"};
  DrawList list = List();
  const int size = 80;
  const float line = fonts.LineHeight(size);
  for (int i = 0; i < 3; ++i) {
    float w = fonts.Width(samples[i], size);
    ASSERT_GT(w, 0) << samples[i];
    Rect r{100, 200.f + i * 200, w, line};
    auto tex = TextTexture(samples[i], size, static_cast<int>(w), static_cast<int>(line));
    const float d = 3;
    for (auto [dx, dy] : {std::pair{-d, -d}, {d, -d}, {-d, d}, {d, d}})
      list.commands.push_back(Quad(tex, {r.x + dx, r.y + dy, r.width, r.height}, Color::Black()));
    list.commands.push_back(Quad(tex, r, Color(1, 1, 0)));
  }
  auto s = Shot(list);
  for (int i = 0; i < 3; ++i) {
    int yellow = 0, black = 0, outside = 0;
    int top = 200 + i * 200;
    for (int y = top - 10; y < top + static_cast<int>(line) + 10; ++y)
      for (int x = 80; x < 1000; ++x) {
        Rgba p = PixelAt(s.get(), x, y);
        if (Near(p, 255, 255, 0, 40)) ++yellow;
        if (Near(p, 0, 0, 0, 20)) ++black;
      }
    for (int x = 0; x < 1080; ++x) outside += !Near(PixelAt(s.get(), x, top - 40), 40, 40, 40, 2);
    EXPECT_GT(yellow, 200) << samples[i];
    EXPECT_GT(black, 200) << samples[i];
    EXPECT_EQ(outside, 0) << samples[i];
  }
}

TEST_F(ScreenshotTest, LetterboxesAWindowThatIsNotNineBySixteen) {
  DrawList list = List();
  list.commands.push_back(Quad({}, {0, 0, 1080, 1920}, Color(0, 0, 1)));
  auto s = Shot(list, 1000, 1000);  // the reference fits 562.5 px wide, centred
  EXPECT_TRUE(Near(PixelAt(s.get(), 100, 500), 0, 0, 0, 0));
  EXPECT_TRUE(Near(PixelAt(s.get(), 500, 500), 0, 0, 255));
  EXPECT_TRUE(Near(PixelAt(s.get(), 900, 500), 0, 0, 0, 0));
  EXPECT_TRUE(Near(PixelAt(s.get(), 225, 0), 0, 0, 255));
  EXPECT_TRUE(Near(PixelAt(s.get(), 775, 999), 0, 0, 255));
  // A command that leaves the reference area does not paint the bars.
  list.commands.push_back(Quad({}, {-500, 0, 600, 100}, Color(1, 0, 0)));
  auto s2 = Shot(list, 1000, 1000);
  EXPECT_TRUE(Near(PixelAt(s2.get(), 100, 20), 0, 0, 0, 0));
}

// Full-screen art is drawn 1:1 over the frame's whole pixels; where it is opaque
// no clear colour is laid under it, and where it is not the clear colour shows.
TEST_F(ScreenshotTest, FullScreenArtCoversTheFrameToItsEdgesAndKeepsTheBarsBlack) {
  const int half = (255 + 40) / 2, dim = 40 / 2;
  struct Case {
    float alpha;
    int left[3], right[3];
  } cases[] = {{1, {255, 0, 0}, {0, 255, 0}}, {0.5f, {half, dim, dim}, {dim, half, dim}}};
  for (const Case& c : cases) {
    DrawList list = List();
    list.commands.push_back(
        Quad(ImageTexture(RenderFixture("halves.svg"), 1080, 1920), {0, 0, 1080, 1920}, Color(1, 1, 1, c.alpha)));
    auto s = Shot(list, 1000, 1000);  // the frame's pixels: columns 218 to 781
    EXPECT_TRUE(Near(PixelAt(s.get(), 218, 500), c.left[0], c.left[1], c.left[2], 8)) << c.alpha;
    EXPECT_TRUE(Near(PixelAt(s.get(), 781, 999), c.right[0], c.right[1], c.right[2], 8)) << c.alpha;
    EXPECT_TRUE(Near(PixelAt(s.get(), 217, 500), 0, 0, 0, 0)) << c.alpha;
    EXPECT_TRUE(Near(PixelAt(s.get(), 782, 0), 0, 0, 0, 0)) << c.alpha;
  }
}

TEST_F(ScreenshotTest, SavesAPngOfTheReferenceSizeThatDrawsBackAsIs) {
  testing_support::TempDir scratch;
  const std::string file = scratch.File("shot.png");
  DrawList list = List();
  list.commands.push_back(Quad({}, {0, 0, 540, 1920}, Color(1, 0, 1)));
  ASSERT_TRUE(engine::Screenshot::Save(list, fonts, file));
  SDL_Surface* png = IMG_Load(file.c_str());
  ASSERT_TRUE(png);
  EXPECT_EQ(png->w, 1080);
  EXPECT_EQ(png->h, 1920);
  SDL_FreeSurface(png);

  DrawList again = List();
  again.commands.push_back(Quad(ImageTexture(file, 1080, 1920), {0, 0, 108, 192}));
  auto s = Shot(again);
  EXPECT_TRUE(Near(PixelAt(s.get(), 20, 100), 255, 0, 255));
  EXPECT_TRUE(Near(PixelAt(s.get(), 80, 100), 40, 40, 40));
  EXPECT_FALSE(engine::Screenshot::Save(list, fonts, "no/such/folder/shot.png"));
}

}  // namespace

namespace {

// The software renderer used to crash on a full-screen backdrop with a texture of
// the screen's size; the renderer now cuts such triangles into small pieces.
TEST_F(ScreenshotTest, AFullScreenBackdropDrawsWhole) {
  DrawList list = List();
  list.commands.push_back(
      Quad(ImageTexture(RenderFixture("halves.svg"), engine::kReferenceWidth, engine::kReferenceHeight),
           {0, 0, engine::kReferenceWidth, engine::kReferenceHeight}));
  auto s = Shot(list);
  EXPECT_TRUE(Near(PixelAt(s.get(), 10, 10), 255, 0, 0));
  EXPECT_TRUE(Near(PixelAt(s.get(), 530, 1910), 255, 0, 0));
  EXPECT_TRUE(Near(PixelAt(s.get(), 550, 1910), 0, 255, 0));
  EXPECT_TRUE(Near(PixelAt(s.get(), 1070, 10), 0, 255, 0));
}

}  // namespace
