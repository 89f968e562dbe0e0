#include <gtest/gtest.h>

#include <map>

#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/DrawListViewer.h"
#include "support/Harness.h"
#include "support/UiBuilder.h"

namespace {
using namespace engine;
using testing_support::DrawListViewer;
using testing_support::Harness;
using testing_support::UiBuilder;

// A 400 x 300 viewport at the screen's centre (screen 340..740 x 810..1110) over
// a list of ten 100 px buttons, 10 px apart.
struct ScrollFixture {
  Harness h;
  GameObject* canvas = UiBuilder::Canvas("C");
  Image* viewImage = UiBuilder::Image(canvas, "View", {0, 0}, {400, 300});
  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
  std::map<int, int> clicks;
  std::vector<Subscription> subs;

  ScrollFixture() {
    GameObject* view = viewImage->gameObject();
    view->AddComponent<RectMask>();
    GameObject* c = UiBuilder::Rect(view, "Content", {0, 0}, {0, 0});
    content = static_cast<RectTransform*>(c->transform());
    content->anchorMin({0, 1});
    content->anchorMax({1, 1});
    content->pivot({0.5f, 1});
    auto* layout = c->AddComponent<VerticalLayoutGroup>();
    layout->spacing(10);
    layout->fitHeight(true);
    for (int i = 0; i < 10; ++i) {
      Image* entry = UiBuilder::Image(c, "Entry" + std::to_string(i), {0, 0}, {100, 100});
      auto* b = entry->gameObject()->AddComponent<Button>();
      subs.push_back(b->onClick.Subscribe([this, i] { ++clicks[i]; }));
    }
    scroll = view->AddComponent<ScrollRect>();
    scroll->content(content);
    h.Frames(2);
  }
  float y() const { return content->anchoredPosition().y; }
};

TEST(ScrollRect, TheLayoutStacksEntriesAndFitsTheContent) {
  ScrollFixture f;
  EXPECT_FLOAT_EQ(f.content->sizeDelta().y, 10 * 100 + 9 * 10);
  auto entries = DrawListViewer(f.h.app().lastDrawList());
  Rect first = DrawListViewer::Bounds(*entries.BySource("C/View/Content/Entry0")[0]);
  Rect second = DrawListViewer::Bounds(*entries.BySource("C/View/Content/Entry1")[0]);
  EXPECT_NEAR(first.y, 810, 0.01f);
  EXPECT_NEAR(first.width, 400, 0.01f);  // spans the width
  EXPECT_NEAR(second.y, 810 + 110, 0.01f);
}

TEST(ScrollRect, TheViewportClipsDrawingAndPresses) {
  ScrollFixture f;
  DrawListViewer v(f.h.app().lastDrawList());
  // Entries 0 to 2 reach into the 300-pixel view and are clipped to it; the rest lie
  // wholly outside it and draw nothing.
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    auto cmds = v.BySource("C/View/Content/Entry" + std::to_string(i));
    ASSERT_EQ(cmds.size(), i < 3 ? 1u : 0u);
    if (i >= 3) continue;
    EXPECT_TRUE(cmds[0]->clip);
    EXPECT_EQ(cmds[0]->clipRect, Rect(340, 810, 400, 300));
  }
  EXPECT_FALSE(v.BySource("C/View")[0]->clip);  // the mask clips what is inside it only
  f.h.TapAt({540, 860});                        // entry 0, inside the view
  EXPECT_EQ(f.clicks[0], 1);
  f.h.TapAt({540, 1200});  // entry 3 is drawn there but clipped away
  EXPECT_EQ(f.clicks[3], 0);
}

TEST(ScrollRect, ADragScrollsWithoutClickingAndKeepsGoing) {
  ScrollFixture f;
  f.h.Drag({540, 1050}, {540, 850}, 0.2);
  EXPECT_TRUE(f.clicks.empty());
  float released = f.y();
  EXPECT_NEAR(released, 200, 30);  // the drag starts past the threshold, then follows the finger
  f.h.Seconds(0.3);
  EXPECT_GT(f.y(), released + 20);  // inertia
  f.h.Seconds(6);
  float rest = f.y();
  f.h.Seconds(0.5);
  EXPECT_FLOAT_EQ(f.y(), rest);
  EXPECT_LE(rest, 1090 - 300 + 0.5f);  // never rests past the bottom end

  f.scroll->verticalNormalizedPosition(1);  // back to the top
  EXPECT_NEAR(f.y(), 0, 0.01f);
  f.scroll->verticalNormalizedPosition(0);
  EXPECT_NEAR(f.y(), 790, 0.01f);
  EXPECT_NEAR(f.scroll->verticalNormalizedPosition(), 0, 1e-4f);
}

TEST(ScrollRect, ATapOnARowStopsTheGlideAndClicksTheRow) {
  ScrollFixture f;
  f.h.Drag({540, 1050}, {540, 850}, 0.1);
  EXPECT_NE(f.scroll->velocity(), 0);
  f.h.TapAt({540, 900});
  EXPECT_EQ(f.scroll->velocity(), 0);
  float y = f.y();
  f.h.Seconds(0.2);
  EXPECT_FLOAT_EQ(f.y(), y);
  int clicked = 0;
  for (auto& [row, n] : f.clicks) clicked += n;
  EXPECT_EQ(clicked, 1);
}

TEST(ScrollRect, PulledPastTheTopItStretchesLessAndSpringsBack) {
  ScrollFixture f;
  f.h.PointerDown(540, 850);
  f.h.Frames(1);
  for (int i = 1; i <= 10; ++i) {
    f.h.PointerMove(540, 850 + 20.f * i);
    f.h.Frames(1);
  }
  float pulled = f.y();
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -200 + 10);  // less than the 200 px the finger moved (after the threshold)
  f.h.PointerUp(540, 1050);
  f.h.Frames(1);
  f.h.Seconds(1);
  EXPECT_NEAR(f.y(), 0, 0.5f);
  EXPECT_TRUE(f.clicks.empty());
}

}  // namespace
