/*
 * Checks how text is broken into lines, aligned, outlined and shrunk to fit its box. The first
 * tests call the line breaker directly, mostly through Layout; the later ones put a label on a
 * canvas with TextFixture, run a frame and read the draw commands recorded for that label.
 * Expected positions are worked out by hand from the fixed metrics, and layout counts show when
 * earlier lines are reused instead of being worked out again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/FixedFontMetrics.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "support/DrawListViewer.h"
#include "support/Harness.h"
#include "support/UiBuilder.h"

namespace {
using namespace engine;
using testing_support::DrawListViewer;
using testing_support::Harness;
using testing_support::UiBuilder;

using Lines = std::vector<std::string>;

// u8"" literals are char8_t in C++20; the layout takes UTF-8 in std::string.
std::string u8str(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// With the fixed metrics a narrow character is 10 px wide at size 20 and a wide one 20.
Lines Layout(const std::string& text, float width, bool wrap = true) {
  // A new layout for each call, so no case can be answered from lines kept for an earlier one.
  FixedFontMetrics metrics;
  TextLayout layout;
  Lines out;
  for (const auto& l : layout.Lines(text, 20, wrap, width, metrics)) out.push_back(l.text);
  return out;
}

// A width equal to the limit still fits: in the long word case three letters make exactly 30 px.
// For "aaa bbb ccc" at 75 px, seven characters take 70 and the next word would bring the line to
// 110, so it moves down. Where a character may not start a line, the one before it goes down with
// it: at 45 px two wide characters fit (40), yet い joins the full stop on the second line.
TEST(TextLayout, BreaksAtLineFeedsAndWrapsWords) {
  struct Case {
    const char* name;
    std::string text;
    float width;
    bool wrap;
    // The expected lines, without the spaces dropped at a break; an empty string is a blank line.
    Lines lines;
  } cases[] = {
      {"fits", "Gold 100", 200, true, {"Gold 100"}},
      {"line feeds", "one\ntwo\n\nfour", 500, true, {"one", "two", "", "four"}},
      {"wraps at a space", "aaa bbb ccc", 75, true, {"aaa bbb", "ccc"}},
      {"spaces at a break vanish", "aaa   bbb", 40, true, {"aaa", "bbb"}},
      {"a long word breaks between letters", "abcdefgh", 30, true, {"abc", "def", "gh"}},
      {"no wrapping", "aaa bbb ccc", 30, false, {"aaa bbb ccc"}},
      {"Korean wraps at spaces",
       "\xEA\xB3\xA8\xEB\x93\x9C \xEB\xB8\x94\xEB\xA1\x9D",
       60,
       true,
       {"\xEA\xB3\xA8\xEB\x93\x9C", "\xEB\xB8\x94\xEB\xA1\x9D"}},
      {"a Korean word is not split", u8str(u8"골드 블록"), 70, true, {u8str(u8"골드"), u8str(u8"블록")}},
      {"a Korean word longer than the line breaks",
       u8str(u8"블록블록블록"),
       50,
       true,
       {u8str(u8"블록"), u8str(u8"블록"), u8str(u8"블록")}},
      {"Japanese breaks between characters",
       "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86",
       45,
       true,
       {"\xE3\x81\x82\xE3\x81\x84", "\xE3\x81\x86"}},
      {"a full stop does not start a line", u8str(u8"あい。"), 45, true, {u8str(u8"あ"), u8str(u8"い。")}},
      {"nor does a small kana", u8str(u8"あいっ"), 45, true, {u8str(u8"あ"), u8str(u8"いっ")}},
      {"an opening bracket does not end one", u8str(u8"あ「い」"), 65, true, {u8str(u8"あ"), u8str(u8"「い」")}},
      {"kana then Latin breaks between them", u8str(u8"あいOK"), 50, true, {u8str(u8"あい"), "OK"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Layout(c.text, c.width, c.wrap), c.lines) << c.name;
}

// The count rises for the first call, for the changed letter and for the narrower width, which
// makes 3; the repeated call adds nothing.
TEST(TextLayout, AnUnchangedTextIsNotLaidOutAgain) {
  FixedFontMetrics metrics;
  TextLayout layout;
  layout.Lines("abc def", 20, true, 100, metrics);
  layout.Lines("abc def", 20, true, 100, metrics);
  EXPECT_EQ(layout.layoutCount(), 1);
  layout.Lines("abc deg", 20, true, 100, metrics);
  layout.Lines("abc deg", 20, true, 50, metrics);
  EXPECT_EQ(layout.layoutCount(), 3);
}

// Lays text out with the fixed metrics (unless a test installs others), not the
// real font the headless backend installs.
struct TextFixture {
  Harness h;
  FixedFontMetrics fixed;
  GameObject* canvas = UiBuilder::Canvas("C");
  Text* text = UiBuilder::Rect(canvas, "Label", {0, 0}, {400, 200})->AddComponent<Text>();
  explicit TextFixture(FontMetrics* metrics = nullptr) {
    // The harness member is already built when this body runs, so this choice replaces the font it
    // brought in and not the other way round.
    FontMetrics::SetCurrent(metrics ? metrics : &fixed);
    text->fontSize(20);
    text->text("ab\ncdef");
  }
  // Runs a frame first, so that settings made since the last one reach the draw list, then picks
  // out the label's commands.
  std::vector<const DrawCommand*> Draw() {
    h.Frames(1);
    return DrawListViewer(h.app().lastDrawList()).BySource("C/Label");
  }
};

TEST(Text, EachLineIsOneTintedRunPlacedByTheAlignment) {
  using A = Text::Alignment;
  // The label spans x 340..740 and y 860..1060 on screen; lines are 24 px tall.
  struct Case {
    A alignment;
    // Left and top of the first line, "ab", which is 20 px wide. The two lines form a block 48 px
    // tall: centred on y 960 it starts at 936, and standing on the bottom edge it starts at 1012.
    float firstX, firstTop;
  } cases[] = {
      {A::UpperLeft, 340, 860},
      {A::UpperRight, 740 - 20, 860},
      {A::MiddleCenter, 540 - 10, 936},
      {A::LowerLeft, 340, 1060 - 48},
  };
  for (const auto& c : cases) {
    TextFixture f;
    f.text->alignment(c.alignment);
    f.text->color({0, 0, 1, 1});
    auto cmds = f.Draw();
    // Stops the test on a wrong count, since the checks below index both commands.
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[0]->texture.kind, DrawTexture::Kind::Text);
    EXPECT_EQ(cmds[0]->texture.key, "ab");
    EXPECT_EQ(cmds[1]->texture.key, "cdef");
    EXPECT_EQ(cmds[0]->texture.fontSize, 20);
    Rect first = DrawListViewer::Bounds(*cmds[0]);
    EXPECT_NEAR(first.x, c.firstX, 0.01f) << static_cast<int>(c.alignment);
    EXPECT_NEAR(first.y, c.firstTop, 0.01f) << static_cast<int>(c.alignment);
    EXPECT_NEAR(first.height, 24, 0.01f);
    EXPECT_NEAR(DrawListViewer::Bounds(*cmds[1]).y, c.firstTop + 24, 0.01f);
    EXPECT_EQ(cmds[0]->vertices[0].color, Color(0, 0, 1, 1));
  }
}

// One line of text gives five commands: the four copies first and the text itself last, so that it
// lies on top of them.
TEST(Text, OutlineDrawsFourShiftedCopiesUnderEachLine) {
  TextFixture f;
  f.text->text("ab");
  f.text->color({1, 1, 1, 0.5f});
  auto* outline = f.text->gameObject()->AddComponent<Outline>();
  outline->effectColor({1, 0.5f, 0, 1});
  outline->effectDistance({3, -3});
  auto cmds = f.Draw();
  ASSERT_EQ(cmds.size(), 5u);
  Rect main = DrawListViewer::Bounds(*cmds[4]);
  std::vector<Vec2> shifts;
  for (int i = 0; i < 4; ++i) {
    Rect b = DrawListViewer::Bounds(*cmds[i]);
    shifts.push_back({b.x - main.x, b.y - main.y});
    EXPECT_EQ(cmds[i]->texture.key, "ab");
    EXPECT_EQ(cmds[i]->vertices[0].color, Color(1, 0.5f, 0, 0.5f));  // its alpha times the text's
  }
  // Canvas (3, -3) is screen (3, +3): all four sign combinations, each once.
  std::vector<Vec2> want = {{3, 3}, {-3, 3}, {3, -3}, {-3, -3}};
  // Compares the order as well as the values, so the copies have to come in this sequence.
  EXPECT_EQ(shifts, want);
  EXPECT_EQ(cmds[4]->vertices[0].color, Color(1, 1, 1, 0.5f));
}

TEST(Text, UsesTheInstalledMetricsAndCachesBetweenFrames) {
  struct Wide : FixedFontMetrics {
    float Width(const std::string& s, int size) override { return FixedFontMetrics::Width(s, size) * 2; }
  } wide;
  // The metrics are declared before the fixture and so outlive the label that measures with them.
  // "ab" is 20 px wide in the plain fixed metrics, so a width of 40 shows that the installed ones
  // were asked.
  TextFixture f(&wide);
  auto cmds = f.Draw();
  EXPECT_NEAR(DrawListViewer::Bounds(*cmds[0]).width, 40, 0.01f);
  f.Draw();
  f.Draw();
  // Three frames but one layout: the second and third reuse the lines of the first.
  EXPECT_EQ(f.text->layout().layoutCount(), 1);
}

// Text size scales with the font size. Fifty letters at 16 take 50 x 8 = 400 px and just fit,
// while 17 would need 425. Ten lines at 16 take 10 x 19.2 = 192 px, while 17 would need 204. Two
// hundred letters are still 1200 px wide at 12, so there the least size decides.
TEST(Text, BestFitShrinksTheSizeUntilTheLinesFitTheBox) {
  // The box is 400 x 200; at size 20 a narrow character is 10 px wide and a line 24 px tall.
  struct Case {
    std::string text;
    bool wrap;
    int fontSize, minSize, want;
  } cases[] = {
      {"ab", true, 40, 10, 40},                            // already fits: the size stays
      {std::string(50, 'a'), false, 40, 10, 16},           // one line 25 em long: the width decides
      {"a\nb\nc\nd\ne\nf\ng\nh\ni\nj", true, 40, 10, 16},  // ten lines: the height decides
      {std::string(200, 'a'), false, 40, 12, 12},          // never below the least size
  };
  for (const auto& c : cases) {
    TextFixture f;
    f.text->text(c.text);
    // Off for the long runs of letters, which could otherwise break into several lines and fit at
    // a larger size.
    f.text->wrap(c.wrap);
    f.text->fontSize(c.fontSize);
    f.text->minSize(c.minSize);
    f.text->bestFit(true);
    auto cmds = f.Draw();
    ASSERT_FALSE(cmds.empty()) << c.text;
    EXPECT_EQ(cmds[0]->texture.fontSize, c.want) << c.text;
  }
}

TEST(Text, BestFitIsWorkedOutOnceForAnUnchangedLabel) {
  TextFixture f;
  f.text->text(std::string(50, 'a'));
  f.text->fontSize(40);
  f.text->bestFit(true);
  f.Draw();
  f.Draw();
  // Setting the text and the sizes lays nothing out by itself: the first frame does the work and
  // the second reuses it.
  EXPECT_EQ(f.text->layout().layoutCount(), 1);
  // Twenty letters at size 40 take 20 x 20 = 400 px, just the width of the box, so the new text
  // has to be worked out afresh and drawn at full size.
  f.text->text(std::string(20, 'a'));
  auto cmds = f.Draw();
  EXPECT_EQ(cmds[0]->texture.fontSize, 40);
}

}  // namespace
