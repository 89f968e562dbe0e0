/*
 * Runs the UI from scene files and from objects built in code, and checks what is drawn, which
 * object takes a tap and what is logged when something fails. Most tests share a fixture that
 * loads one showcase scene with fixed image sizes and font metrics, then send taps, drags or the
 * back key through the harness and look at the components or the last draw list. The last two
 * start from a bare harness and provoke a load error and a throwing handler.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/backend/ImageInfo.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/render/FixedFontMetrics.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModalLayer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "support/DrawListViewer.h"
#include "support/Harness.h"

namespace {
using namespace engine;
using testing_support::DrawListViewer;
using testing_support::Harness;

// Counts taps on a scene object (scene files name it as "TapCounter").
class TapCounter : public Component, public IPointerClickHandler {
 public:
  int taps = 0;
  void OnPointerClick(PointerEventData&) override { ++taps; }
};
// Makes the class known by name, so that a scene file can attach it to its objects.
ENGINE_REGISTER_COMPONENT(TapCounter);

// Gives the same size for whatever path is asked, so the results do not depend on real picture
// files.
struct SquareImages : ImageInfo {
  Vec2 ImageSize(const std::string&) override { return {100, 100}; }
};

// The showcase scene uses every UI and 2D feature from a scene file.
struct ShowcaseFixture : ::testing::Test {
  SquareImages images;
  FixedFontMetrics fonts;
  // Members are initialised in the order they are declared, so both pointers are read before the
  // harness starts and can install others.
  ImageInfo* previousImages = ImageInfo::Current();
  FontMetrics* previousFonts = FontMetrics::Current();
  Harness h;
  ShowcaseFixture() {
    // Both are installed before the scene loads, so its first frames already measure with them.
    ImageInfo::SetCurrent(&images);
    FontMetrics::SetCurrent(&fonts);
    h.LoadScene("UiShowcase");
    h.Frames(2);
  }
  // This body runs before the members are destroyed, so the current pointers leave images and
  // fonts while both still exist.
  ~ShowcaseFixture() override {
    ImageInfo::SetCurrent(previousImages);
    FontMetrics::SetCurrent(previousFonts);
  }
  // Gives null when either the object or the component is not there. The tests rely on the scene
  // keeping the paths they name.
  template <class T>
  T* Get(const std::string& path) {
    GameObject* o = GameObject::Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  DrawListViewer View() { return DrawListViewer(h.app().lastDrawList()); }
};

TEST_F(ShowcaseFixture, LoadsAndDrawsInLayerOrder) {
  // The message is evaluated on failure alone, when the log has an entry, so front() is not
  // reached on an empty log.
  EXPECT_TRUE(h.log().empty()) << h.log().front();
  auto v = View();
  EXPECT_EQ(h.app().lastDrawList().clearColor, Color::FromBytes(0x20, 0x30, 0x40));
  EXPECT_LT(v.IndexOf("Tile"), v.IndexOf("WorldCanvas/Caption"));
  EXPECT_LT(v.IndexOf("WorldCanvas/Caption"), v.IndexOf("Canvas/0_Panel"));
  // Sources are object paths, as path() gives; the list's fourth row lies below its view.
  ASSERT_EQ(v.BySource("Canvas/3_List/Content/Row").size(), 3u);
  EXPECT_LT(v.IndexOf("Canvas/3_List/Content/Row"), v.IndexOf("Marker"));
  // A negative index for a tile that was not drawn would satisfy the first comparison above; this
  // rules that out.
  EXPECT_GE(v.IndexOf("Tile"), 0);
  EXPECT_EQ(v.BySource("Canvas/1_Play/Label").size(), 5u);  // outline copies and the text
  EXPECT_EQ(v.BySource("Canvas/0_Panel/Gold").size(), 2u);  // two lines
  EXPECT_EQ(v.BySource("Canvas/2_Options/Off/Check").size(), 0u);
  EXPECT_FLOAT_EQ(v.BySource("Canvas/2_Options/On")[0]->vertices[0].color.a, 0.8f);
}

TEST_F(ShowcaseFixture, ButtonsTogglesAndSpritesTakeTaps) {
  int plays = 0;
  Subscription s = Get<Button>("Canvas/1_Play")->onClick.Subscribe([&] { ++plays; });
  EXPECT_TRUE(h.Tap("Canvas/1_Play/Label"));  // the label takes no rays: the button under it does
  EXPECT_EQ(plays, 1);

  // The two toggles exclude each other: switching Off on must switch On off.
  EXPECT_TRUE(h.Tap("Canvas/2_Options/Off"));
  EXPECT_TRUE(Get<Toggle>("Canvas/2_Options/Off")->isOn());
  EXPECT_FALSE(Get<Toggle>("Canvas/2_Options/On")->isOn());

  EXPECT_TRUE(h.Tap("Tile"));
  EXPECT_TRUE(h.Tap("Marker"));
  EXPECT_EQ(Get<TapCounter>("Tile")->taps, 1);
  EXPECT_EQ(Get<TapCounter>("Marker")->taps, 1);
}

TEST_F(ShowcaseFixture, TheDimmedBackgroundAndTheModalLayerHoldThePresses) {
  int plays = 0;
  Subscription s = Get<Button>("Canvas/1_Play")->onClick.Subscribe([&] { ++plays; });
  GameObject::Find("Popup/Background")->SetActive(true);
  h.Frames(1);
  h.Tap("Canvas/1_Play");
  h.Tap("Tile");
  EXPECT_EQ(plays, 0);
  EXPECT_EQ(Get<TapCounter>("Tile")->taps, 0);
  // Hidden again, so that the background cannot be what stops the next tap.
  GameObject::Find("Popup/Background")->SetActive(false);

  GameObject::Find("Popup/Video")->SetActive(true);
  h.BackKey();
  h.Frames(1);
  EXPECT_TRUE(ModalLayer::backKeyConsumed());
  h.Tap("Canvas/1_Play");
  EXPECT_EQ(plays, 0);
}

TEST_F(ShowcaseFixture, TheListScrollsAndClips) {
  auto* scroll = Get<ScrollRect>("Canvas/3_List");
  auto rows = View().BySource("Canvas/3_List/Content/Row");
  ASSERT_EQ(rows.size(), 3u);  // the fourth wholly below the view
  EXPECT_TRUE(rows[2]->clip);  // the third cut by its edge
  float before = scroll->content()->anchoredPosition().y;
  // The finger moves up 150 px and the check below asks for more than 100, which leaves room for
  // the distance used up before a drag begins.
  h.Drag({540, 1350}, {540, 1200}, 0.25);
  h.Seconds(1);
  EXPECT_GT(scroll->content()->anchoredPosition().y, before + 100);
}

class Throws : public Component, public IPointerClickHandler {
 public:
  void OnPointerClick(PointerEventData&) override { throw std::runtime_error("no child 4"); }
};

TEST(UiScene, ABadFieldIsReportedWithFileObjectAndChoicesAndLeavesNothing) {
  Harness h;
  h.LoadScene("BadUiField");
  // This check can fail with an empty log, so the message tests for that before taking the first
  // entry.
  EXPECT_TRUE(
      h.LogContains("BadUiField.scene.json: object Canvas/Gauge: field Image.imageType: unknown member \"Wavy\""))
      << (h.log().empty() ? "" : h.log().front());
  EXPECT_TRUE(h.LogContains("Simple, Sliced, Filled"));
  // The bad field belongs to a child, yet its parent canvas must be gone too: a failed load leaves
  // no part of the tree behind.
  EXPECT_EQ(GameObject::Find("Canvas"), nullptr);
}

TEST(UiScene, AFailingPressHandlerIsLoggedWithItsPathAndTheFrameGoesOn) {
  Harness h;
  auto* canvas = GameObject::Create("C");
  canvas->AddComponent<Canvas>();
  auto* rt = GameObject::Create("Bad", canvas)->AddComponent<RectTransform>();
  rt->gameObject()->AddComponent<Image>();
  rt->gameObject()->AddComponent<Throws>();
  h.Frames(1);
  // The centre of the screen, where the object lies with its RectTransform left at the defaults.
  h.TapAt({540, 960});
  // The object's path, the component, the method and the exception's text, in that order.
  EXPECT_TRUE(h.LogContains("C/Bad: Throws: OnPointerClick: no child 4"));
  h.Frames(1);
  EXPECT_FALSE(h.app().lastDrawList().commands.empty());
}

}  // namespace
