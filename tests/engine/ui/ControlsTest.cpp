/*
 * Drives buttons, toggles and toggle groups through simulated pointer input and checks the clicks,
 * events and looks that follow. Each test builds a fixture holding a harness, a canvas and the
 * controls, runs a frame so that they are laid out, then presses, moves and releases at screen
 * positions or taps by path. Subscriptions made by the fixtures record what was raised, so a test
 * can tell a silent change from an announced one. The canvas centre is screen point (540, 960),
 * with screen y growing downwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "support/Harness.h"
#include "support/UiBuilder.h"

namespace {
using namespace engine;
using testing_support::Harness;
using testing_support::UiBuilder;

// Members are built in the order written, so the harness is up before the canvas and the button.
// The subscription comes last and is destroyed first. Its lambda holds this, so a fixture must
// stay where it was made. The button covers x 440 to 640 and y 910 to 1010.
struct ButtonFixture {
  Harness h;
  GameObject* canvas = UiBuilder::Canvas("C");
  Image* image = UiBuilder::Image(canvas, "Btn", {0, 0}, {200, 100});
  Button* button = image->gameObject()->AddComponent<Button>();
  int clicks = 0;
  Subscription sub = button->onClick.Subscribe([this] { ++clicks; });
};

TEST(Button, ClicksOnlyWhenReleasedOverItWithoutDragging) {
  struct Case {
    const char* name;
    Vec2 releaseAt;
    // When set, the pointer first spends a frame at y 1300, off the button, before it is released
    // at releaseAt. Coming back in time still counts as a click.
    bool moveFirst;
    int clicks;
  } cases[] = {
      {"released where pressed", {540, 960}, false, 1},
      {"released elsewhere on the button", {600, 980}, false, 1},
      {"released off the button", {540, 1300}, false, 0},
      {"a small wobble still clicks", {545, 963}, true, 1},
      {"slid off and back without a drag handler", {540, 960}, true, 1},
  };
  for (const auto& c : cases) {
    ButtonFixture f;
    f.h.Frames(1);
    f.h.PointerDown(540, 960);
    // A frame runs after each pointer event so that press, move and release are handled one by
    // one.
    f.h.Frames(1);
    if (c.moveFirst) {
      f.h.PointerMove(540, 1300);
      f.h.Frames(1);
    }
    f.h.PointerUp(c.releaseAt.x, c.releaseAt.y);
    f.h.Frames(1);
    EXPECT_EQ(f.clicks, c.clicks) << c.name;
  }
}

TEST(Button, TintsWhilePressedAndNotWhenOff) {
  ButtonFixture f;
  f.h.Frames(1);
  EXPECT_EQ(f.image->tint(), Color::White());
  f.h.PointerDown(540, 960);
  f.h.Frames(1);
  EXPECT_EQ(f.image->tint(), f.button->pressedColor());
  f.h.PointerUp(540, 960);
  f.h.Frames(1);
  EXPECT_EQ(f.image->tint(), Color::White());
  EXPECT_EQ(f.image->color(), Color::White());  // the tint never touches the colour itself

  // The click count below is still the one from the press and release above; the tap on the
  // disabled button adds nothing and leaves the disabled tint showing.
  f.button->interactable(false);
  f.h.TapAt({540, 960});
  EXPECT_EQ(f.clicks, 1);
  EXPECT_EQ(f.image->tint(), f.button->disabledColor());
}

TEST(Button, ShowsItsPressedSpriteWhileHeldAndGivesBackTheOneItHad) {
  ButtonFixture f;
  auto normal = std::make_shared<Sprite>(), pushed = std::make_shared<Sprite>(), other = std::make_shared<Sprite>();
  f.image->sprite(normal);
  f.button->pressedSprite(pushed);
  f.h.Frames(1);
  f.h.PointerDown(540, 960);
  f.h.Frames(1);
  EXPECT_EQ(f.image->sprite(), pushed);
  f.h.PointerUp(540, 960);
  f.h.Frames(1);
  EXPECT_EQ(f.image->sprite(), normal);

  // Code that changes the picture during a press keeps its change at release.
  f.h.PointerDown(540, 960);
  f.h.Frames(1);
  // Release may put back the normal sprite only while the pressed one is still showing; otherwise
  // it would overwrite this newer choice.
  f.image->sprite(other);
  f.h.PointerUp(540, 960);
  f.h.Frames(1);
  EXPECT_EQ(f.image->sprite(), other);

  // Hidden while held (its popup closed under the finger): released at once.
  f.image->sprite(normal);
  f.h.PointerDown(540, 960);
  f.h.Frames(1);
  // No frame follows, so the sprite has to be given back within this call. Waiting for a release
  // would leave a hidden button with its pressed picture.
  f.image->gameObject()->SetActive(false);
  EXPECT_EQ(f.image->sprite(), normal);
}

TEST(Button, AGroupAboveThatIsNotInteractableStopsClicks) {
  ButtonFixture f;
  auto* group = f.canvas->AddComponent<CanvasGroup>();
  group->interactable(false);
  f.h.Frames(1);
  f.h.TapAt({540, 960});
  EXPECT_EQ(f.clicks, 0);
  // Opened again without rebuilding anything: the same button takes the very next tap.
  group->interactable(true);
  f.h.TapAt({540, 960});
  EXPECT_EQ(f.clicks, 1);
}

// Lays out n toggles in a row, 300 apart and 200 wide, so taps on neighbours never overlap: with
// three of them the centres are at -300, 0 and 300 from the middle. raised[i] keeps, in order,
// each value that toggle i announced.
struct ToggleFixture {
  Harness h;
  GameObject* canvas = UiBuilder::Canvas("C");
  ToggleGroup* group = canvas->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::vector<bool>> raised;
  std::vector<Subscription> subs;
  explicit ToggleFixture(int n, bool grouped) {
    raised.resize(n);
    for (int i = 0; i < n; ++i) {
      Image* img = UiBuilder::Image(canvas, "T" + std::to_string(i), {-300.f + 300.f * i, 0}, {200, 200});
      auto* t = img->gameObject()->AddComponent<Toggle>();
      // Joined before the subscription below, so anything raised by joining would not be recorded.
      if (grouped) t->group(group);
      subs.push_back(t->onValueChanged.Subscribe([this, i](bool on) { raised[i].push_back(on); }));
      toggles.push_back(t);
    }
  }
};

TEST(Toggle, RaisesItsEventOnlyWhenTheStateChanges) {
  ToggleFixture f(1, false);
  Toggle* t = f.toggles[0];
  t->isOn(false);
  EXPECT_TRUE(f.raised[0].empty());
  t->isOn(true);
  t->isOn(true);
  EXPECT_EQ(f.raised[0], std::vector<bool>({true}));
  // The state changes but no event is recorded. The tap further down then turns the toggle on and
  // not off, which proves that the silent write took hold.
  t->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(t->isOn());
  EXPECT_EQ(f.raised[0].size(), 1u);
  f.h.Frames(1);
  EXPECT_TRUE(f.h.Tap("C/T0"));
  EXPECT_EQ(f.raised[0], std::vector<bool>({true, true}));
}

TEST(Toggle, ShowsItsGraphicOnlyWhileOn) {
  ToggleFixture f(1, false);
  Image* check = UiBuilder::Image(f.toggles[0]->gameObject(), "Check", {0, 0}, {50, 50});
  // Handing over the graphic applies the current state at once: the toggle is off, so the check
  // mark is hidden without a frame in between.
  f.toggles[0]->graphic(check);
  EXPECT_FALSE(check->enabled());
  f.toggles[0]->isOn(true);
  EXPECT_TRUE(check->enabled());
}

TEST(ToggleGroup, KeepsOneOnAndMayForbidSwitchingTheLastOneOff) {
  ToggleFixture f(3, true);
  f.h.Frames(1);
  f.h.Tap("C/T0");
  // Turning this one on switches T0 off through the group, and T0 announces it: its record is on,
  // then off.
  f.h.Tap("C/T2");
  EXPECT_FALSE(f.toggles[0]->isOn());
  EXPECT_TRUE(f.toggles[2]->isOn());
  EXPECT_EQ(f.raised[0], std::vector<bool>({true, false}));
  EXPECT_EQ(f.raised[2], std::vector<bool>({true}));

  // The last one on stays on, by a tap or by code.
  f.h.Tap("C/T2");
  // Refused like the tap before it, and without an event, so the record still holds only the first
  // switch to on.
  f.toggles[2]->isOn(false);
  EXPECT_TRUE(f.toggles[2]->isOn());
  EXPECT_EQ(f.raised[2].size(), 1u);

  // With the permission given, the same tap that was refused now leaves the group with none on.
  f.group->allowSwitchOff(true);
  f.h.Tap("C/T2");
  EXPECT_FALSE(f.toggles[2]->isOn());
  EXPECT_FALSE(f.group->AnyTogglesOn());
}

}  // namespace
