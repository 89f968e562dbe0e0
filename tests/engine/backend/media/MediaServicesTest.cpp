/*
 * Checks text measuring against a real font, then the services a running backend installs. The
 * font tests build their own metrics objects; the last one starts the harness first, since the
 * current metrics, the image information and sprite loading are looked up globally.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "engine/backend/FontMetrics.h"
#include "engine/backend/ImageInfo.h"
#include "engine/backend/media/TtfFontMetrics.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "support/Harness.h"

namespace {

TEST(TtfFontMetrics, CoversTheThreeScriptsAndScalesWithSize) {
  engine::TtfFontMetrics fonts;
  TTF_Font* font = fonts.Font(40);
  ASSERT_TRUE(font);
  for (Uint32 c :
       {Uint32('A'), Uint32(0xD0C0) /* Hangul */, Uint32(0x3042) /* hiragana */, Uint32(0x30AB) /* katakana */})
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, c)) << std::hex << c;
  // Widths need not double exactly from size 40 to 80, so 1.8 times is enough.
  EXPECT_GT(fonts.Width("Tower", 80), 1.8f * fonts.Width("Tower", 40));
  EXPECT_GT(fonts.LineHeight(40), 30);
  EXPECT_EQ(fonts.Width("", 40), 0);
}

// One face serves every size: going back to a size measures as a face opened at it.
TEST(TtfFontMetrics, SizesTakenInAnyOrderMeasureAsFreshFaces) {
  engine::TtfFontMetrics mixed;
  const float first = mixed.Width("새 층 Tower", 40);
  const float large = mixed.Width("새 층 Tower", 80);
  // Measuring at 80 in between must leave nothing behind that alters the result at 40, hence exact
  // equality.
  EXPECT_EQ(mixed.Width("새 층 Tower", 40), first);
  EXPECT_EQ(mixed.LineHeight(80), engine::TtfFontMetrics().LineHeight(80));
  EXPECT_EQ(large, engine::TtfFontMetrics().Width("새 층 Tower", 80));
  EXPECT_EQ(first, engine::TtfFontMetrics().Width("새 층 Tower", 40));
}

TEST(TtfFontMetrics, MissingFontMeasuresZeroWithoutCrashing) {
  // A font that cannot be opened gives a null face, and measuring must cope with it.
  engine::TtfFontMetrics fonts("no-such-font.ttf");
  EXPECT_EQ(fonts.Font(20), nullptr);
  EXPECT_EQ(fonts.Width("abc", 20), 0);
}

TEST(HeadlessServices, BackendInstallsMetricsAndSpritesLoadWithNaturalSize) {
  testing_support::Harness h;
  ASSERT_TRUE(engine::FontMetrics::Current());
  ASSERT_TRUE(engine::ImageInfo::Current());
  auto sprite = engine::Resources::Load<engine::Sprite>("Render/halves");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->size(), engine::Vec2(100, 100));
  // The resource name has no extension; loading has to find the SVG behind it.
  EXPECT_NE(sprite->texture->file.find("halves.svg"), std::string::npos);
  EXPECT_EQ(engine::Resources::Load<engine::Sprite>("Render/none"), nullptr);
}

}  // namespace
