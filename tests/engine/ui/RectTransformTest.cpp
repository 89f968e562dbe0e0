/*
 * Checks where anchors, pivots, sizes, scale and rotation put a rectangle, by drawing an image in
 * it and measuring the resulting command. Inputs are in canvas units with y pointing up, while the
 * expected rectangles are in screen pixels with y pointing down from the top left of a 1080 x 1920
 * screen; converting between the two is half of what is tested. The last tests cover how a
 * RectTransform comes about: from a canvas added in code, from scene JSON, and in place of a plain
 * transform.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/io/SceneFile.h"
#include "support/DrawListViewer.h"
#include "support/Harness.h"
#include "support/UiBuilder.h"

namespace {
using namespace engine;
using testing_support::DrawListViewer;
using testing_support::Harness;
using testing_support::UiBuilder;

// For the bottom-left case the lower edge is 20 above the screen's bottom, so the top is 1920 - 20
// - 50 = 1850. With stretched anchors sizeDelta is added to the parent's size: 1080 - 100 = 980
// wide and 1920 - 200 = 1720 high. Scaling keeps the pivot in place: a lower-left pivot at (540,
// 960) grows right and up to a top of 860.
struct LayoutCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
  Vec3 scale;
  Rect expected;  // screen pixels
};

// Compares within a hundredth of a pixel and without stopping, so one failing case reports all its
// wrong edges under its name.
void ExpectRect(const Rect& got, const Rect& want, const char* name) {
  EXPECT_NEAR(got.x, want.x, 0.01f) << name;
  EXPECT_NEAR(got.y, want.y, 0.01f) << name;
  EXPECT_NEAR(got.width, want.width, 0.01f) << name;
  EXPECT_NEAR(got.height, want.height, 0.01f) << name;
}

TEST(RectTransformLayout, AnchorsPivotsAndScalePlaceTheRectangleOnScreen) {
  const LayoutCase cases[] = {
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {1, 1, 1}, {490, 935, 100, 50}},
      {"bottom left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {1, 1, 1}, {10, 1850, 100, 50}},
      {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}, {1, 1, 1}, {50, 100, 980, 1720}},
      {"top right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {200, 100}, {1, 1, 1}, {870, 20, 200, 100}},
      {"scaled about pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}, {2, 2, 1}, {540, 860, 200, 100}},
  };
  for (const auto& c : cases) {
    Harness h;
    auto* canvas = UiBuilder::Canvas("Canvas");
    // Starts with no size, so the picture depends on the values that the case sets below.
    Image* img = UiBuilder::Image(canvas, "Box", {0, 0}, {0, 0});
    auto* rt = static_cast<RectTransform*>(img->transform());
    rt->anchorMin(c.anchorMin);
    rt->anchorMax(c.anchorMax);
    rt->pivot(c.pivot);
    rt->anchoredPosition(c.position);
    rt->sizeDelta(c.sizeDelta);
    rt->localScale(c.scale);
    h.Frames(1);
    auto cmds = DrawListViewer(h.app().lastDrawList()).BySource("Canvas/Box");
    ASSERT_EQ(cmds.size(), 1u) << c.name;
    ExpectRect(DrawListViewer::Bounds(*cmds[0]), c.expected, c.name);
  }
}

TEST(RectTransformLayout, ChildrenArePlacedInTheirParentsRectangle) {
  Harness h;
  auto* canvas = UiBuilder::Canvas("Canvas");
  auto* panel = UiBuilder::Rect(canvas, "Panel", {100, 0}, {400, 400});
  Image* corner = UiBuilder::Image(panel, "Corner", {0, 0}, {50, 50});
  auto* rt = static_cast<RectTransform*>(corner->transform());
  // Anchor and pivot are both at the top left, so position zero puts the image's corner on the
  // panel's. The panel's centre is at screen (640, 960); half of 400 less on each axis gives (440,
  // 760).
  rt->anchorMin({0, 1});
  rt->anchorMax({0, 1});
  rt->pivot({0, 1});
  h.Frames(1);
  auto cmds = DrawListViewer(h.app().lastDrawList()).BySource("Canvas/Panel/Corner");
  ASSERT_EQ(cmds.size(), 1u);
  ExpectRect(DrawListViewer::Bounds(*cmds[0]), {440, 760, 50, 50}, "top-left corner of the panel");
  // The same rectangle through the transform's own corner query (canvas space, y up).
  Vec3 corners[4];
  rt->GetWorldCorners(corners);
  // Corner 1 is the top left. Measured from the canvas centre it is 100 - 200 = -100 across and
  // 200 up, the same point as screen (440, 760).
  EXPECT_NEAR(corners[1].x, -100, 0.01f);
  EXPECT_NEAR(corners[1].y, 200, 0.01f);
}

// A turn about Z rotates; about Y or X it narrows by the cosine and mirrors past 90°.
TEST(RectTransformLayout, ThreeDimensionalRotationSeenFromTheFront) {
  struct Case {
    const char* name;
    Vec3 euler;
    // The cosine of 60 degrees is a half: about Y the width goes from 100 to 50, about X the
    // height goes from 50 to 25. At 180 degrees the width is whole again but the sides have
    // swapped.
    Vec2 size;       // on screen
    bool mirroredX;  // the rectangle's left edge lands on the screen's right
  } cases[] = {
      {"none", {0, 0, 0}, {100, 50}, false},  {"z 90", {0, 0, 90}, {50, 100}, false},
      {"y 60", {0, 60, 0}, {50, 50}, false},  {"y 180 faces the other way", {0, 180, 0}, {100, 50}, true},
      {"x 60", {60, 0, 0}, {100, 25}, false},
  };
  for (const auto& c : cases) {
    Harness h;
    auto* canvas = UiBuilder::Canvas("Canvas");
    Image* img = UiBuilder::Image(canvas, "Card", {0, 0}, {100, 50});
    img->transform()->localEulerAngles(c.euler);
    h.Frames(1);
    auto cmds = DrawListViewer(h.app().lastDrawList()).BySource("Canvas/Card");
    ASSERT_EQ(cmds.size(), 1u) << c.name;
    Rect b = DrawListViewer::Bounds(*cmds[0]);
    EXPECT_NEAR(b.width, c.size.x, 0.01f) << c.name;
    EXPECT_NEAR(b.height, c.size.y, 0.01f) << c.name;
    // The pivot is in the middle, so no turn may shift the centre.
    EXPECT_NEAR(b.center().x, 540, 0.01f) << c.name;
    // Vertex 0 is the rectangle's bottom left, vertex 3 its bottom right.
    bool mirrored = cmds[0]->vertices[0].position.x > cmds[0]->vertices[3].position.x + 0.01f;
    // The small margin in the comparison is for the quarter turn about Z: vertices 0 and 3 then
    // share the same x, and rounding alone could otherwise make it look mirrored.
    EXPECT_EQ(mirrored, c.mirroredX) << c.name;
  }
}

TEST(RectTransformLayout, ACanvasMadeInCodeSpansTheReferenceScreen) {
  Harness h;
  auto* popup = GameObject::Create("Popup");  // a plain object: the canvas gives it a RectTransform
  popup->AddComponent<Canvas>()->sortingOrder(99);
  auto* bg = UiBuilder::Stretch(popup, "Background");
  bg->AddComponent<Image>()->color({0, 0, 0, 0.5f});
  h.Frames(1);
  auto cmds = DrawListViewer(h.app().lastDrawList()).BySource("Popup/Background");
  ASSERT_EQ(cmds.size(), 1u);
  // A full stretch covers the canvas, so these bounds show that the canvas took the screen's size
  // without being given one.
  ExpectRect(DrawListViewer::Bounds(*cmds[0]), {0, 0, 1080, 1920}, "full screen");
  EXPECT_EQ(cmds[0]->texture.kind, DrawTexture::Kind::None);
  EXPECT_FLOAT_EQ(cmds[0]->vertices[0].color.a, 0.5f);
}

// A panel placed by its bottom edge (pivot at the bottom): a child stretched over it
// in a file that gives no anchoredPosition covers it, and one made in code and moved
// before it gets its RectTransform stays where it was put.
TEST(RectTransformLayout, ARectTransformThatReplacesAPlainOneStartsOnItsAnchorsUnlessTheObjectWasMoved) {
  Harness h;
  auto roots = SceneFile::Build(nlohmann::json::parse(R"([{
    "name": "Canvas", "components": [{"type": "Canvas"}], "children": [{
      "name": "Panel",
      "components": [{"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                      "size": [1000, 1300]}],
      "children": [{"name": "Face", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Image"}]}]}]}])"),
                                "inline.scene.json", nullptr);
  // The panel stands on the bottom edge, 1000 x 1300, so it starts at x 540 - 500 = 40 and y 1920
  // - 1300 = 620.
  GameObject* panel = roots.front()->FindChild("Panel");
  auto* moved = GameObject::Create("Moved", panel);
  // Must come before the image is added: the shift is made on the plain transform, and the test is
  // whether the RectTransform that replaces it takes the position over.
  moved->transform()->localPosition({0, 40, 0});
  moved->AddComponent<Image>();
  h.Frames(1);
  DrawListViewer view(h.app().lastDrawList());
  // Zero as a local position would mean the panel's pivot, on its bottom edge. Centred there, the
  // face would start at 1920 - 650 = 1270 and hang half off the screen; starting on its anchors it
  // covers the panel.
  ExpectRect(DrawListViewer::Bounds(*view.BySource("Canvas/Panel/Face").at(0)), {40, 620, 1000, 1300}, "stretched");
  // The transform is fetched again here, because the one used for the move has been replaced.
  EXPECT_FLOAT_EQ(static_cast<RectTransform*>(moved->transform())->localPosition().y, 40);
}

}  // namespace
