/*
 * Pins down how world positions become pixels, which camera counts as main, and in what order
 * sprites and canvases are drawn and pressed. The tests build a small scene inside a Harness, then
 * either query the engine directly or run one frame and read the resulting draw list through
 * DrawListViewer. The expected pixels assume a 1080 by 1920 screen, so an orthographic size of 9.6
 * gives 100 px to a unit and (540, 960) is the centre.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Texture.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/CircleCollider2D.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "support/DrawListViewer.h"
#include "support/Harness.h"
#include "support/UiBuilder.h"

namespace {
using namespace engine;
using testing_support::DrawListViewer;
using testing_support::Harness;
using testing_support::UiBuilder;

Camera* MakeCamera(Vec3 position, float size = 9.6f, bool main = true) {
  auto* o = GameObject::Create("Main Camera");
  o->transform()->position(position);
  auto* cam = o->AddComponent<Camera>();
  cam->orthographicSize(size);
  cam->isMain(main);
  return cam;
}

// The texture is described in memory with a fixed 100 by 50 px size and a key of "Art/" plus the
// name, which the drawing test relies on for its bounds and key checks.
SpriteRenderer* MakeSprite(const std::string& name, Vec3 position, int order, const char* layer = "Default") {
  auto* o = GameObject::Create(name);
  o->transform()->position(position);
  auto* r = o->AddComponent<SpriteRenderer>();
  r->sprite(Sprite::Create(std::make_shared<Texture>(Texture{"Art/" + name, {100, 50}})));
  r->sortingOrder(order);
  r->sortingLayerName(layer);
  return r;
}

TEST(Camera, ConvertsBetweenScreenAndWorld) {
  Harness h;
  // The world z is the camera's z plus the screen z. In the third case the pixel lies 540 px left
  // of and 960 px below the centre, so x = 3 - 5.4 and y = -2 - 9.6.
  struct Case {
    Vec3 camera;
    float size;
    Vec3 screen, world;
  } cases[] = {
      {{0, 0, -10}, 9.6f, {540, 960, 0}, {0, 0, -10}},
      {{0, 0, -10}, 9.6f, {640, 860, 10}, {1, 1, 0}},  // 100 px to a unit, y up
      {{3, -2, -10}, 9.6f, {0, 1920, 0}, {-2.4f, -11.6f, -10}},
      {{0, 0, -10}, 4.8f, {740, 960, 0}, {1, 0, -10}},  // half the size: twice the zoom
  };
  for (const auto& c : cases) {
    Camera* cam = MakeCamera(c.camera, c.size);
    Vec3 w = cam->ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-4f);
    EXPECT_NEAR(w.y, c.world.y, 1e-4f);
    EXPECT_NEAR(w.z, c.world.z, 1e-4f);
    Vec3 back = cam->WorldToScreenPoint(w);
    EXPECT_NEAR(back.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(back.y, c.screen.y, 1e-3f);
    EXPECT_NEAR(back.z, c.screen.z, 1e-4f);
    DestroyImmediate(cam->gameObject());
  }
}

// Being marked main and being enabled are both required: disabling the marked camera leaves no
// main one until another is marked.
TEST(Camera, MainIsTheEnabledCameraMarkedMain) {
  Harness h;
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* other = MakeCamera({0, 0, -10}, 9.6f, false);
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* main = MakeCamera({0, 0, -10});
  EXPECT_EQ(Camera::main(), main);
  main->enabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  other->isMain(true);
  EXPECT_EQ(Camera::main(), other);
}

TEST(SpriteRenderer, DrawsItsSpriteAtItsTransformThroughTheCamera) {
  Harness h;
  MakeCamera({0, 0, -10});
  SpriteRenderer* r = MakeSprite("Block", {1, 2, 0}, 0);
  r->color({1, 0, 0, 1});
  r->flipX(true);
  h.Frames(1);
  auto cmds = DrawListViewer(h.app().lastDrawList()).BySource("Block");
  ASSERT_EQ(cmds.size(), 1u);
  Rect b = DrawListViewer::Bounds(*cmds[0]);
  // One unit right and two up from the centre is pixel (640, 760); half of the 100 by 50 sprite is
  // taken off to get the top left corner.
  EXPECT_NEAR(b.x, 540 + 100 - 50, 1e-3f);
  EXPECT_NEAR(b.y, 960 - 200 - 25, 1e-3f);
  EXPECT_NEAR(b.width, 100, 1e-3f);
  EXPECT_EQ(cmds[0]->texture.key, "Art/Block");
  EXPECT_EQ(cmds[0]->texture.pixelWidth, 100);
  EXPECT_EQ(cmds[0]->vertices[0].color, Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(cmds[0]->vertices[0].uv.x, 1);  // flipped
}

// Objects are created out of drawing order, so creation order cannot make this pass. The camera
// canvas sorts among the sprites by its order and follows the sprite of equal order 5; overlay
// canvases come after the Default sprites, and the Top layer comes last despite its order of -5.
TEST(DrawOrder, BackgroundThenSceneThenOverlaysThenTheTopLayer) {
  Harness h;
  Camera* cam = MakeCamera({0, 0, -10});
  cam->backgroundColor({0.1f, 0.2f, 0.3f, 1});
  MakeSprite("Mark", {0, 0, 0}, -5, "Top");
  UiBuilder::Image(UiBuilder::Canvas("Popup", 99), "Dim", {0, 0}, {10, 10});
  UiBuilder::Image(UiBuilder::Canvas("Hud", 0), "Bar", {0, 0}, {10, 10});
  MakeSprite("Front", {0, 0, 0}, 10);
  UiBuilder::Image(UiBuilder::Canvas("WorldUi", 5, Canvas::RenderMode::ScreenSpaceCamera), "Label", {0, 0}, {10, 10});
  MakeSprite("Back", {0, 0, 0}, 1);
  MakeSprite("SameOrder", {0, 0, 0}, 5);
  h.Frames(1);
  const DrawList& list = h.app().lastDrawList();
  EXPECT_EQ(list.clearColor, Color(0.1f, 0.2f, 0.3f, 1));
  DrawListViewer v(list);
  const char* order[] = {"Back", "SameOrder", "WorldUi/Label", "Front", "Hud/Bar", "Popup/Dim", "Mark"};
  for (int i = 0; i + 1 < 7; ++i) {
    ASSERT_GE(v.IndexOf(order[i]), 0) << order[i];
    EXPECT_LT(v.IndexOf(order[i]), v.IndexOf(order[i + 1])) << order[i] << " before " << order[i + 1];
  }
}

// The circles overlap: x = 0.2 is inside both, while -0.8 is 1.3 from High and only 0.8 from Low.
// Scaled to a tenth, High covers just 0.4 to 0.6 and gives up 0.2.
TEST(Collider2D, TheSpriteDrawnOnTopTakesThePress) {
  Harness h;
  MakeCamera({0, 0, -10});
  SpriteRenderer* low = MakeSprite("Low", {0, 0, 0}, 1);
  low->gameObject()->AddComponent<CircleCollider2D>()->radius(1);
  SpriteRenderer* high = MakeSprite("High", {0.5f, 0, 0}, 2);
  high->gameObject()->AddComponent<CircleCollider2D>()->radius(1);
  EXPECT_EQ(Collider2D::TopmostAt({0.2f, 0}), high->GetComponent<Collider2D>());
  EXPECT_EQ(Collider2D::TopmostAt({-0.8f, 0}), low->GetComponent<Collider2D>());
  EXPECT_EQ(Collider2D::TopmostAt({3, 0}), nullptr);
  high->gameObject()->transform()->localScale({0.1f, 0.1f, 1});  // the shape follows the transform
  EXPECT_EQ(Collider2D::TopmostAt({0.2f, 0}), low->GetComponent<Collider2D>());
}

}  // namespace
