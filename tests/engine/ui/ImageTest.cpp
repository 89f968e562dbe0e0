/*
 * Checks the geometry, texture and colour that an image puts into the frame's draw list. A fixture
 * places one 200 x 100 image at the centre of a 1080 x 1920 screen; a test sets its properties,
 * and Draw runs a frame and picks the image's command out of the list by its path. Bounds and
 * covered area are then compared with numbers worked out by hand. Screen y grows downwards, so the
 * image covers x 440 to 640 and y 910 to 1010, while positions given to the builder have y
 * pointing up.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/DrawListViewer.h"
#include "support/Harness.h"
#include "support/UiBuilder.h"

namespace {
using namespace engine;
using testing_support::DrawListViewer;
using testing_support::Harness;
using testing_support::UiBuilder;

// The default file name is also the texture key that a later test expects to find in the draw
// command.
std::shared_ptr<Sprite> MakeSprite(Vec2 size, const char* file = "Art/box") {
  auto tex = std::make_shared<Texture>(Texture{file, size});
  return Sprite::Create(tex);
}

struct ImageFixture {
  Harness h;
  GameObject* canvas = UiBuilder::Canvas("C");
  Image* image = UiBuilder::Image(canvas, "Img", {0, 0}, {200, 100});
  // Runs a frame, so changes made just before are in the result. Null means the image made no
  // command at all, which the tests for empty, faded and culled images rely on. Use the result
  // before calling again, because each call replaces the last draw list.
  const DrawCommand* Draw() {
    h.Frames(1);
    auto cmds = DrawListViewer(h.app().lastDrawList()).BySource("C/Img");
    return cmds.empty() ? nullptr : cmds[0];
  }
};

TEST(ImageFill, CoversTheFilledShareOfItsRectangle) {
  using M = Image::FillMethod;
  struct Case {
    const char* name;
    M method;
    float amount;
    int origin;
    bool clockwise;
    // Worked from the full rectangle: a quarter from the right is 50 wide and starts at 640 - 50 =
    // 590. A clockwise quarter from the bottom sweeps towards the left, so it is the bottom-left
    // quadrant at (440, 960), 100 x 50.
    Rect bounds;  // screen; zero size: nothing drawn
  } cases[] = {
      {"horizontal from the left", M::Horizontal, 0.25f, 0, true, {440, 910, 50, 100}},
      {"horizontal from the right", M::Horizontal, 0.25f, 1, true, {590, 910, 50, 100}},
      {"vertical from the bottom", M::Vertical, 0.5f, 0, true, {440, 960, 200, 50}},
      {"vertical from the top", M::Vertical, 0.5f, 1, true, {440, 910, 200, 50}},
      {"radial quarter clockwise from the bottom", M::Radial360, 0.25f, 0, true, {440, 960, 100, 50}},
      {"radial quarter anticlockwise from the bottom", M::Radial360, 0.25f, 0, false, {540, 960, 100, 50}},
      {"radial half from the top, clockwise", M::Radial360, 0.5f, 2, true, {540, 910, 100, 100}},
      {"radial full", M::Radial360, 1.f, 0, true, {440, 910, 200, 100}},
      {"empty", M::Radial360, 0.f, 0, true, {}},
  };
  for (const auto& c : cases) {
    ImageFixture f;
    f.image->type(Image::Type::Filled);
    f.image->fillMethod(c.method);
    f.image->fillAmount(c.amount);
    f.image->fillOrigin(c.origin);
    f.image->fillClockwise(c.clockwise);
    const DrawCommand* cmd = f.Draw();
    if (c.bounds.width == 0) {
      EXPECT_EQ(cmd, nullptr) << c.name;
      continue;
    }
    ASSERT_NE(cmd, nullptr) << c.name;
    Rect b = DrawListViewer::Bounds(*cmd);
    EXPECT_NEAR(b.x, c.bounds.x, 0.01f) << c.name;
    EXPECT_NEAR(b.y, c.bounds.y, 0.01f) << c.name;
    EXPECT_NEAR(b.width, c.bounds.width, 0.01f) << c.name;
    EXPECT_NEAR(b.height, c.bounds.height, 0.01f) << c.name;
    // Bounds alone would accept a shape with pieces missing inside them, so the area is checked as
    // well: a quarter must cover 5000 of the 20000 square pixels.
    EXPECT_NEAR(DrawListViewer::Area(*cmd), 200 * 100 * c.amount, 0.5f) << c.name;
  }
}

TEST(ImageFill, AmountIsClampedAndEighthsOfARadialFillCoverEighthsOfTheArea) {
  ImageFixture f;
  f.image->fillAmount(1.7f);
  EXPECT_EQ(f.image->fillAmount(), 1.f);
  f.image->fillAmount(-2.f);
  EXPECT_EQ(f.image->fillAmount(), 0.f);
  f.image->type(Image::Type::Filled);
  f.image->fillMethod(Image::FillMethod::Radial360);
  // The share is one of area, not of true angle. In this 2:1 rectangle the first eighth reaches
  // from the middle of the bottom edge to the corner: a triangle of 100 x 50 / 2 = 2500. A true 45
  // degrees would stop halfway along and cover only 1250.
  for (int eighths = 1; eighths <= 8; ++eighths) {
    f.image->fillAmount(eighths / 8.f);
    const DrawCommand* cmd = f.Draw();
    ASSERT_NE(cmd, nullptr);
    EXPECT_NEAR(DrawListViewer::Area(*cmd), 20000.f * eighths / 8, 0.5f) << eighths;
  }
}

TEST(ImageSliced, CornersKeepTheirSizeAndTheMiddleStretches) {
  ImageFixture f;
  auto sprite = MakeSprite({60, 60});
  // Borders of 20 on a 60-pixel sprite leave a middle of 20. On screen the corners stay 20 x 20
  // and the middle stretches to 160 x 60.
  sprite->border[0] = sprite->border[1] = sprite->border[2] = sprite->border[3] = 20;
  f.image->sprite(sprite);
  f.image->type(Image::Type::Sliced);
  const DrawCommand* cmd = f.Draw();
  ASSERT_NE(cmd, nullptr);
  // Nine pieces, each of two triangles with three indices.
  EXPECT_EQ(cmd->indices.size(), 9u * 6);
  EXPECT_EQ(cmd->texture.pixelWidth, 60);  // the art at its own size
  // The first quad is the bottom-left corner: 20 x 20 pixels and a third of the texture.
  Rect corner = {cmd->vertices[0].position.x, cmd->vertices[1].position.y,
                 cmd->vertices[2].position.x - cmd->vertices[0].position.x,
                 cmd->vertices[0].position.y - cmd->vertices[1].position.y};
  EXPECT_NEAR(corner.width, 20, 0.01f);
  EXPECT_NEAR(corner.height, 20, 0.01f);
  // Vertex 2 is the quad's top right corner, 20 pixels into a texture 60 wide.
  EXPECT_NEAR(cmd->vertices[2].uv.x, 1.f / 3, 1e-5f);
  // The nine pieces together fill the whole rectangle, with no gap or overlap.
  EXPECT_NEAR(DrawListViewer::Area(*cmd), 20000, 0.5f);
}

TEST(Image, PreserveAspectNativeSizeAndPlainRectangles) {
  ImageFixture f;
  f.image->sprite(MakeSprite({50, 50}));
  f.image->preserveAspect(true);
  const DrawCommand* cmd = f.Draw();
  ASSERT_NE(cmd, nullptr);
  Rect b = DrawListViewer::Bounds(*cmd);
  EXPECT_NEAR(b.width, 100, 0.01f);  // a square in a 200 x 100 rectangle
  EXPECT_NEAR(b.center().x, 540, 0.01f);
  EXPECT_EQ(cmd->texture.kind, DrawTexture::Kind::Image);
  EXPECT_EQ(cmd->texture.key, "Art/box");
  // Here the texture is asked for at the width it is drawn, 100, though the sprite is 50 wide; the
  // sliced image above keeps 60.
  EXPECT_EQ(cmd->texture.pixelWidth, 100);

  f.image->preserveAspect(false);
  // The rectangle itself shrinks to the sprite's 50 x 50, so the next frame draws it without
  // scaling.
  f.image->SetNativeSize();
  b = DrawListViewer::Bounds(*f.Draw());
  EXPECT_NEAR(b.width, 50, 0.01f);
  EXPECT_NEAR(b.height, 50, 0.01f);

  // Without a sprite the image is still drawn, as an untextured rectangle in its own colour.
  f.image->sprite(nullptr);
  f.image->color({1, 0, 0, 1});
  cmd = f.Draw();
  EXPECT_EQ(cmd->texture.kind, DrawTexture::Kind::None);
  EXPECT_EQ(cmd->vertices[0].color, Color(1, 0, 0, 1));
}

TEST(Image, GroupAlphaMultipliesDownTheTree) {
  ImageFixture f;
  f.canvas->AddComponent<CanvasGroup>()->alpha(0.5f);
  auto* inner = UiBuilder::Rect(f.canvas, "Inner", {0, 0}, {10, 10});
  inner->AddComponent<CanvasGroup>()->alpha(0.5f);
  Image* deep = UiBuilder::Image(inner, "Deep", {0, 0}, {10, 10});
  // Its own alpha joins the product: 0.5 x 0.5 x 0.8 = 0.2. The fixture's image has only the
  // canvas group above it and stays at 0.5.
  deep->color({1, 1, 1, 0.8f});
  const DrawCommand* cmd = f.Draw();
  EXPECT_FLOAT_EQ(cmd->vertices[0].color.a, 0.5f);
  auto deepCmds = DrawListViewer(f.h.app().lastDrawList()).BySource("C/Inner/Deep");
  ASSERT_EQ(deepCmds.size(), 1u);
  EXPECT_FLOAT_EQ(deepCmds[0]->vertices[0].color.a, 0.2f);
  // Fully faded: nothing to draw.
  f.canvas->GetComponent<CanvasGroup>()->alpha(0);
  EXPECT_EQ(f.Draw(), nullptr);
}

// An image wholly off the screen makes no command; one that reaches in by a pixel does.
TEST(ImageCulling, DrawsOnlyWhatReachesIntoTheScreen) {
  const struct {
    // Moved 640 to the right, the left edge is at 540 + 640 - 100 = 1080, exactly the screen's
    // edge, and nothing is drawn; at 639 one column shows. Vertically the limit is 960 + 50 =
    // 1010.
    Vec2 position;  // of the 200 x 100 image's centre from the screen's
    bool drawn;
  } cases[] = {
      {{0, 0}, true},     {{-640, 0}, false}, {{-639, 0}, true},   {{640, 0}, false},
      {{0, 1010}, false}, {{0, 1009}, true},  {{0, -1010}, false}, {{2000, 2000}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.position.x << ", " << c.position.y);
    ImageFixture f;
    RectTransform::Ensure(*f.image->gameObject())->anchoredPosition(c.position);
    EXPECT_EQ(f.Draw() != nullptr, c.drawn);
  }
}

}  // namespace
