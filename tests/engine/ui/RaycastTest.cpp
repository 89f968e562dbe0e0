/*
 * Checks which object receives a press when canvases, siblings, groups, modal layers and world
 * colliders compete for the same point. The tests build small scenes from code, run a frame so
 * that everything is laid out, then tap a screen position or a path. Each button and collider adds
 * to a map under its own name, so a test sees both who was clicked and that nobody else was. The
 * order that emerges is modal layer, then canvases from the top down, then colliders seen through
 * the main camera.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene2d/BoxCollider2D.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/ModalLayer.h"
#include "support/Harness.h"
#include "support/UiBuilder.h"

namespace {
using namespace engine;
using testing_support::Harness;
using testing_support::UiBuilder;

// Stands in for a game object's click code: it counts under its object's name. The map pointer has
// to be set before the first click arrives; Tile does that when it adds the component.
class ClickCounter : public Component, public IPointerClickHandler {
 public:
  std::map<std::string, int>* clicks = nullptr;
  void OnPointerClick(PointerEventData&) override { ++(*clicks)[name()]; }
};

// Keeps the click counts and the subscriptions that feed them. The lambdas hold this, so a scene
// must not be moved once a button exists. The counts are declared before the subscriptions and
// therefore outlive them.
struct Scene {
  std::map<std::string, int> clicks;
  GameObject* Button(GameObject* parent, const std::string& name, Vec2 pos = {0, 0}, Vec2 size = {200, 200}) {
    Image* img = UiBuilder::Image(parent, name, pos, size);
    // The namespace is needed because the member function of the same name hides the component
    // type here.
    auto* b = img->gameObject()->AddComponent<engine::Button>();
    subs.push_back(b->onClick.Subscribe([this, name] { ++clicks[name]; }));
    return img->gameObject();
  }
  std::vector<Subscription> subs;
};

struct RaycastCase {
  const char* name;
  // Builds its elements over the screen's centre, since the loop below taps only there.
  std::function<void(Scene&)> build;
  const char* expectClicked;  // "" when nothing may be clicked
};

TEST(Raycast, ThePressGoesToTheTopMostElementThatTakesRays) {
  const RaycastCase cases[] = {
      {"higher sorting order wins though made first",
       [](Scene& s) {
         // Made first but on the higher order: if creation order decided, B would win.
         s.Button(UiBuilder::Canvas("High", 5), "A");
         s.Button(UiBuilder::Canvas("Low", 0), "B");
       },
       "A"},
      {"later sibling over earlier",
       [](Scene& s) {
         auto* c = UiBuilder::Canvas("C");
         s.Button(c, "First");
         s.Button(c, "Second");
       },
       "Second"},
      {"child over parent",
       [](Scene& s) {
         auto* parent = s.Button(UiBuilder::Canvas("C"), "Parent", {0, 0}, {400, 400});
         s.Button(parent, "Child");
       },
       "Child"},
      {"a group that does not block rays lets the press through",
       [](Scene& s) {
         auto* c = UiBuilder::Canvas("C");
         s.Button(c, "Below");
         s.Button(c, "Above")->AddComponent<CanvasGroup>()->blocksRaycasts(false);
       },
       "Below"},
      {"a non-interactable group still takes the press but clicks nothing",
       [](Scene& s) {
         auto* c = UiBuilder::Canvas("C");
         s.Button(c, "Below");
         auto* holder = UiBuilder::Stretch(c, "Holder");
         // The button is covered by the group's switch but still takes rays, so the press ends
         // there. Falling through would click Below, which the empty expectation rules out.
         holder->AddComponent<CanvasGroup>()->interactable(false);
         s.Button(holder, "Above");
       },
       ""},
      {"a full-screen dimmed background swallows the tap",
       [](Scene& s) {
         s.Button(UiBuilder::Canvas("Game"), "Play");
         auto* popup = UiBuilder::Canvas("Popup", 99);
         UiBuilder::Stretch(popup, "Background")->AddComponent<Image>()->color({0, 0, 0, 0.5f});
       },
       ""},
      {"an image without raycastTarget is looked through",
       [](Scene& s) {
         auto* c = UiBuilder::Canvas("C");
         s.Button(c, "Below");
         UiBuilder::Image(c, "Glass", {0, 0}, {400, 400})->raycastTarget(false);
       },
       "Below"},
      {"an overlay is above a camera-space canvas of any order",
       [](Scene& s) {
         s.Button(UiBuilder::Canvas("Overlay", 0), "Top");
         // An order of 100 against 0 shows that the render mode is compared before the sorting
         // order.
         s.Button(UiBuilder::Canvas("World", 100, Canvas::RenderMode::ScreenSpaceCamera), "Under");
       },
       "Top"},
      {"an inactive element takes nothing",
       [](Scene& s) {
         auto* c = UiBuilder::Canvas("C");
         s.Button(c, "Below");
         s.Button(c, "Hidden")->SetActive(false);
       },
       "Below"},
  };
  for (const auto& c : cases) {
    Harness h;
    Scene s;
    c.build(s);
    h.Frames(1);
    h.TapAt({540, 960});
    // The total is summed before a name is looked up, and it catches a press delivered to two
    // elements, which the expected name's count alone would not show.
    int total = 0;
    for (auto& [n, count] : s.clicks) total += count;
    if (std::string(c.expectClicked).empty()) {
      EXPECT_EQ(total, 0) << c.name;
    } else {
      EXPECT_EQ(s.clicks[c.expectClicked], 1) << c.name;
      EXPECT_EQ(total, 1) << c.name;
    }
  }
}

struct World2D {
  std::map<std::string, int> clicks;
  // The collider is one world unit square. All tiles share this struct's map, so it has to outlive
  // the clicks made on them.
  GameObject* Tile(const std::string& name, Vec3 pos) {
    auto* o = GameObject::Create(name);
    o->transform()->position(pos);
    o->AddComponent<BoxCollider2D>()->size({1, 1});
    o->AddComponent<ClickCounter>()->clicks = &clicks;
    return o;
  }
};

TEST(Raycast, PressesNoCanvasTakesGoToTheColliderUnderThemThroughTheCamera) {
  Harness h;
  auto* camObject = GameObject::Create("Main Camera");
  // The view is centred on world (2, 1), and 100 screen pixels make one unit here: 300 pixels to
  // the right of the centre is three units, world x 5, where Far lies.
  camObject->transform()->position({2, 1, -10});
  camObject->AddComponent<Camera>()->isMain(true);
  World2D w;
  w.Tile("Tile", {2, 1, 0});
  w.Tile("Far", {5, 1, 0});
  Scene ui;
  // 300 up from the centre is world y 1 + 3 = 4, the spot where the Covered tile is put later.
  ui.Button(UiBuilder::Canvas("C"), "Button", {0, 300}, {200, 200});
  h.Frames(1);

  h.TapAt({540, 960});  // the camera's centre: world (2, 1)
  EXPECT_EQ(w.clicks["Tile"], 1);
  h.TapAt({540 + 300, 960});  // world (5, 1)
  EXPECT_EQ(w.clicks["Far"], 1);
  // A button over a collider takes the press first.
  w.Tile("Covered", {2, 4, 0});
  h.Frames(1);
  EXPECT_TRUE(h.Tap("C/Button"));
  EXPECT_EQ(ui.clicks["Button"], 1);
  EXPECT_EQ(w.clicks["Covered"], 0);
  // Paths work for world objects as well: the tap goes to the place on screen where the tile
  // appears.
  EXPECT_TRUE(h.Tap("Far"));
  EXPECT_EQ(w.clicks["Far"], 2);
}

TEST(Raycast, TapByPathDoesNotReachACoveredButton) {
  Harness h;
  Scene s;
  auto* c = UiBuilder::Canvas("C");
  s.Button(c, "Covered");
  s.Button(c, "Cover", {0, 0}, {400, 400});
  h.Frames(1);
  // True only says that the path was found and a tap was made at its place. Who gets the press is
  // decided as for any finger, so the cover receives it; an unknown path gives false.
  EXPECT_TRUE(h.Tap("C/Covered"));
  EXPECT_EQ(s.clicks["Covered"], 0);
  EXPECT_EQ(s.clicks["Cover"], 1);
  EXPECT_FALSE(h.Tap("C/Nothing"));
}

TEST(Raycast, AModalLayerTakesEveryPressAndTheBackKey) {
  Harness h;
  Scene s;
  s.Button(UiBuilder::Canvas("Game"), "Play");
  auto* videoCanvas = UiBuilder::Canvas("Video", 50);
  auto* layer = UiBuilder::Stretch(videoCanvas, "Layer");
  auto* modal = layer->AddComponent<ModalLayer>();
  s.Button(layer, "Skip", {0, -600}, {200, 100});
  s.Button(UiBuilder::Canvas("Popup", 99), "Above");  // even a higher canvas is held off
  int presses = 0, backs = 0;
  Subscription p = modal->onPress.Subscribe([&] { ++presses; });
  Subscription b = modal->onBackKey.Subscribe([&] { ++backs; });
  h.Frames(1);

  // This point lies over both Play and Above, yet neither is clicked and the layer reports the
  // press instead.
  h.TapAt({540, 960});
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(s.clicks["Play"] + s.clicks["Above"], 0);
  EXPECT_TRUE(h.Tap("Video/Layer/Skip"));  // its own children still work
  EXPECT_EQ(s.clicks["Skip"], 1);

  bool consumed = false;
  h.BackKey();
  h.Frames(1);
  // The flag is static and speaks for the frame just run, so it is read before another frame goes
  // by.
  consumed = ModalLayer::backKeyConsumed();
  EXPECT_TRUE(consumed);
  EXPECT_EQ(backs, 1);

  // With the layer inactive the usual order is back: Above, on order 99, takes the tap, and the
  // back key is no longer claimed.
  layer->SetActive(false);
  h.TapAt({540, 960});
  EXPECT_EQ(s.clicks["Above"], 1);
  h.BackKey();
  h.Frames(1);
  EXPECT_FALSE(ModalLayer::backKeyConsumed());
}

// A video left with the back key closes on it; later hooks of the frame must not
// take the same press for theirs.
TEST(Raycast, ALayerThatClosesOnTheBackKeyStillHoldsThatPress) {
  Harness h;
  auto* layer = UiBuilder::Stretch(UiBuilder::Canvas("Video", 50), "Layer");
  auto* modal = layer->AddComponent<ModalLayer>();
  // The layer switches itself off inside its own handler, so a flag worked out from the active
  // layers would already be lost when later code asks. It has to hold for this frame and clear in
  // the next.
  Subscription b = modal->onBackKey.Subscribe([layer] { layer->SetActive(false); });
  h.Frames(1);
  h.BackKey();
  h.Frames(1);
  EXPECT_FALSE(layer->activeSelf());
  EXPECT_TRUE(ModalLayer::backKeyConsumed());
  h.BackKey();
  h.Frames(1);
  EXPECT_FALSE(ModalLayer::backKeyConsumed()) << "the next press is free again";
}

}  // namespace
