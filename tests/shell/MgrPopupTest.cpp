/*
 * Checks the layer that owns the shared popups: how it is built from the game's assets, how its
 * stack count drives the dimmed background, and what remains when templates are missing or broken.
 * The last test writes a small asset folder for each case and starts a new harness on it, so the
 * manager is built afresh from those files.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/ui/RectTransform.h"
#include "shell/Mgr_Popup.h"
#include "support/Harness.h"
#include "support/TempDir.h"

using testing_support::Harness;

namespace {

// Reads the own active flag of direct children only. A popup's root may therefore be active,
// keeping its logic running, while nothing of it is visible.
bool AnyChildShows(engine::GameObject* o) {
  for (int i = 0; i < o->childCount(); ++i)
    if (o->child(i)->activeSelf()) return true;
  return false;
}

TEST(MgrPopupTest, TheLayerHoldsEverySharedPopupHiddenAboveTheDimmedBackground) {
  Harness h{Harness::GameAssets()};
  Mgr_Popup* popup = Mgr_Popup::instance();
  ASSERT_TRUE(popup->canvas);
  EXPECT_EQ(popup->canvas->sortingOrder(), 99);
  EXPECT_EQ(popup->canvas->renderMode(), engine::Canvas::RenderMode::ScreenSpaceOverlay);
  engine::GameObject* background = popup->Background->gameObject();
  auto* rect = static_cast<engine::RectTransform*>(background->transform());
  // Anchors from (0, 0) to (1, 1) stretch the background with its parent's whole area.
  EXPECT_EQ(rect->anchorMin(), engine::Vec2(0, 0));
  EXPECT_EQ(rect->anchorMax(), engine::Vec2(1, 1));
  EXPECT_EQ(popup->Background->color(), engine::Color(0, 0, 0, 0.5f));
  EXPECT_FALSE(background->activeSelf());

  for (const auto& shared : Mgr_Popup::SharedPopups()) {
    engine::GameObject* copy = nullptr;
    // Copies are found by object name, which has to equal the component's name.
    for (int i = 0; i < popup->gameObject()->childCount(); ++i)
      if (popup->gameObject()->child(i)->name() == shared.component) copy = popup->gameObject()->child(i);
    ASSERT_NE(copy, nullptr) << shared.templatePath;
    EXPECT_GT(copy->GetSiblingIndex(), background->GetSiblingIndex()) << shared.component;  // drawn above it
    EXPECT_TRUE(copy->activeSelf()) << shared.component;                                    // its logic stays alive
    EXPECT_FALSE(AnyChildShows(copy)) << shared.component;
  }
  EXPECT_TRUE(popup->tutorial);
  EXPECT_TRUE(popup->yesno);
}

TEST(MgrPopupTest, TheStackNeverGoesBelowZeroAndTheBackgroundFollowsIt) {
  Harness h{Harness::GameAssets()};
  Mgr_Popup* popup = Mgr_Popup::instance();
  struct Step {
    int write, stored;
    // Writing -1 stores 0, and the 3 that follows reads back as 3, so the clamped write leaves no
    // debt behind.
    bool dims;
  } steps[] = {{1, 1, true}, {2, 2, true}, {1, 1, true}, {0, 0, false}, {-1, 0, false}, {3, 3, true}};
  for (const auto& s : steps) {
    popup->PopupStack(s.write);
    EXPECT_EQ(popup->PopupStack(), s.stored) << "wrote " << s.write;
    EXPECT_EQ(popup->Background->gameObject()->activeSelf(), s.dims) << "wrote " << s.write;
  }
}

// A missing template, one without its component and one whose component cannot
// wake are each named once; the popup reads as none and the others are still made.
TEST(MgrPopupTest, AMissingOrBrokenTemplateIsNamedAndReadsAsNone) {
  struct Case {
    const char* name;
    const char* yesno;  // the dialog's template, or none
    const char* message;
  } cases[] = {
      {"missing", nullptr, "the template Prefabs/Popup_Yesno is missing; Popup_Yesno stays none"},
      {"without its component", R"({"name": "Popup_Yesno", "components": [{"type": "RectTransform"}]})",
       "the template Prefabs/Popup_Yesno has no Popup_Yesno on its root; it stays none"},
      {"its numbered children missing",
       R"({"name": "Popup_Yesno", "components": [{"type": "RectTransform"}, {"type": "Popup_Yesno"}]})",
       "Popup_Yesno: Awake: no child is numbered 2; Popup_Yesno is disabled"},
  };
  for (const auto& c : cases) {
    // Declared before the harness, so the folder outlives the engine that reads from it.
    testing_support::TempDir assets;
    std::filesystem::create_directories(assets.path() + "/Prefabs");
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before the harness starts.
    if (c.yesno) std::ofstream(assets.path() + "/Prefabs/Popup_Yesno.prefab.json") << c.yesno;
    Harness h{assets.path()};
    Mgr_Popup* popup = Mgr_Popup::instance();
    ASSERT_NE(popup, nullptr) << c.name;
    EXPECT_FALSE(popup->tutorial) << c.name;
    EXPECT_FALSE(popup->yesno) << c.name;
    // No case writes the tutorial template, so this message is expected every time, next to the
    // dialog's own. One failure must not stop the other from being reported.
    EXPECT_TRUE(h.LogContains("the template Prefabs/Popup_Tutorial is missing; Popup_Tutorial stays none")) << c.name;
    EXPECT_TRUE(h.LogContains(c.message)) << c.name;
    // The count and the background have to work even with neither popup available.
    popup->PopupStack(1);
    EXPECT_TRUE(popup->Background->gameObject()->activeSelf()) << c.name;
  }
}

}  // namespace
