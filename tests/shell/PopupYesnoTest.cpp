/*
 * Checks the yes/no dialog as the player meets it: opened with text and two actions, then left by
 * a button or the back key. Three pieces of shared state must move together, namely the dialog's
 * open flag, the popup count that holds the dimmed background, and the depth the back key
 * consults. The fixture counts which action ran, and tables of cases repeat the same checks for
 * different exits, depths and scene loads. Later tests cover opening the dialog again while it is
 * open, or from inside its own action.
 */
#include <gtest/gtest.h>

#include "data/GlobalData.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/SceneManager.h"
#include "shell/Mgr_Audio.h"
#include "shell/Mgr_BackButton.h"
#include "shell/Mgr_Popup.h"
#include "support/Harness.h"

using testing_support::Harness;
using Type = Popup_Yesno::POPUPTYPE;

namespace {

// The harness is declared first so that the world exists when the managers are fetched. The two
// counters record which action ran.
struct DialogFixture {
  Harness h{Harness::GameAssets()};
  Mgr_Popup* popup = Mgr_Popup::instance();
  Popup_Yesno* dialog = popup->yesno.get();
  Mgr_BackButton* back = Mgr_BackButton::instance();
  int yes = 0, no = 0;

  // The actions capture this, so the fixture must stay in place while the dialog holds them. The
  // two empty optionals leave the captions to their defaults.
  void Open(Type type = Type::ALL) {
    dialog->OpenYesNo(
        type, "Quit the game?", std::nullopt, std::nullopt, [this] { ++yes; }, [this] { ++no; });
  }
  bool BackgroundShows() const { return popup->Background->gameObject()->activeSelf(); }
  // Looks through the ancestors too, so it is false both when the button is hidden and when the
  // whole dialog is.
  bool NoShows() const { return dialog->btn_No->gameObject()->activeInHierarchy(); }
};

TEST(PopupYesnoTest, TheTemplateIsMadeOnceUnderThePopupLayerAndStartsHidden) {
  DialogFixture f;
  ASSERT_NE(f.dialog, nullptr);
  EXPECT_EQ(f.dialog->gameObject()->parent(), f.popup->gameObject());
  // The dialog must come after the background among the layer's children, or the dimming would no
  // longer lie behind it.
  EXPECT_GT(f.dialog->gameObject()->GetSiblingIndex(), f.popup->Background->gameObject()->GetSiblingIndex());
  EXPECT_FALSE(f.dialog->dic_root[Popup_Yesno::MSG]->activeSelf());
  EXPECT_FALSE(f.dialog->isopen);
}

TEST(PopupYesnoTest, EachWayOutClosesItWithoutLeftoverCounts) {
  // Ways to leave the dialog, with the number of yes and no runs expected from each. The back key
  // expects 0 and 0: it closes without answering.
  struct Way {
    const char* name;
    std::function<void(DialogFixture&)> close;
    int yes, no;
  } ways[] = {
      {"yes", [](DialogFixture& f) { f.h.Tap("__Mgr_Popup/Popup_Yesno/2_Buttons/0_Yes"); }, 1, 0},
      {"no", [](DialogFixture& f) { f.h.Tap("__Mgr_Popup/Popup_Yesno/2_Buttons/1_No"); }, 0, 1},
      {"back key",
       [](DialogFixture& f) {
         // A key press is given a frame before its result is read, while the taps above are
         // checked at once.
         f.h.BackKey();
         f.h.Frames(1);
       },
       0, 0},
  };
  for (const auto& way : ways) {
    DialogFixture f;
    f.Open();
    EXPECT_EQ(f.popup->PopupStack(), 1) << way.name;
    EXPECT_EQ(f.back->depth, 1) << way.name;
    EXPECT_TRUE(f.BackgroundShows()) << way.name;
    f.h.Frames(1);
    way.close(f);
    EXPECT_FALSE(f.dialog->isopen) << way.name;
    EXPECT_EQ(f.popup->PopupStack(), 0) << way.name;
    EXPECT_EQ(f.back->depth, 0) << way.name;
    EXPECT_FALSE(f.BackgroundShows()) << way.name;
    EXPECT_EQ(f.yes, way.yes) << way.name;
    EXPECT_EQ(f.no, way.no) << way.name;
    // A button gives 1 + 0 or 0 + 1, so the action must be gone; the back key gives 0, so it must
    // still be held.
    EXPECT_EQ(static_cast<bool>(f.dialog->ac_Yes), way.yes + way.no == 0) << way.name;  // buttons clear them
  }
}

TEST(PopupYesnoTest, TheBackKeyClosesOnlyAtDepthOneAndRunsNoAction) {
  struct Case {
    int depth;  // another back-key-aware popup above it at 2; play has begun and set it to 0
    bool closes;
  } cases[] = {{0, false}, {1, true}, {2, false}};
  for (const auto& c : cases) {
    DialogFixture f;
    f.Open();
    // Written over the 1 that opening the dialog had just set, to stand for the other situations
    // without building them.
    f.back->depth = c.depth;
    f.h.BackKey();
    f.h.Frames(1);
    EXPECT_EQ(f.dialog->isopen, !c.closes) << "depth " << c.depth;
    // The popup count must follow the dialog: it drops to 0 when the key closes it at depth 1 and
    // stays at 1 at depths 0 and 2.
    EXPECT_EQ(f.popup->PopupStack(), c.closes ? 0 : 1) << "depth " << c.depth;
    EXPECT_EQ(f.yes + f.no, 0) << "depth " << c.depth;
    EXPECT_TRUE(f.dialog->ac_Yes) << "depth " << c.depth;  // kept until the next open or click
  }
}

TEST(PopupYesnoTest, OpeningAgainReplacesTheContentWithoutCountingTwice) {
  DialogFixture f;
  f.popup->PopupStack(f.popup->PopupStack() + 1);  // a tutorial open at the same time
  f.Open();
  EXPECT_EQ(f.popup->PopupStack(), 2);
  // Adds 10 where the first action adds 1, so the total tells which ran: 10 is the new one alone,
  // 11 would be both.
  f.dialog->OpenYesNo(Type::YES_ONLY, "Skip the story?", std::string("Skip"), std::nullopt, [&] { f.yes += 10; });
  EXPECT_EQ(f.popup->PopupStack(), 2);
  EXPECT_EQ(f.back->depth, 1);
  EXPECT_EQ(f.dialog->txt_Message->text(), "Skip the story?");
  EXPECT_EQ(f.dialog->txt_Yes->text(), "Skip");
  EXPECT_FALSE(f.NoShows());
  f.h.Frames(1);
  f.h.Tap("__Mgr_Popup/Popup_Yesno/2_Buttons/0_Yes");
  EXPECT_EQ(f.yes, 10);
  // The dialog gives back its own single count, 2 to 1, although it was opened twice.
  EXPECT_EQ(f.popup->PopupStack(), 1);
  EXPECT_TRUE(f.BackgroundShows());  // the tutorial still holds the layer
  // Opened with both buttons again, because the yes-only question had hidden the no button and it
  // must come back.
  f.Open(Type::ALL);
  EXPECT_TRUE(f.NoShows());
}

TEST(PopupYesnoTest, CaptionsDefaultToTheCurrentLanguage) {
  using Lang = GlobalData::LanguageTable;
  DialogFixture f;
  // The language is chosen before opening, since the captions are looked up for the language in
  // force and the expected texts below are read the same way.
  engine::PlayerPrefs::SetInt("Player_CurrentLanguage", 1);
  f.Open();
  EXPECT_EQ(f.dialog->txt_Yes->text(), Lang::Text(Lang::ID::LANG_BTN_YES));
  EXPECT_EQ(f.dialog->txt_No->text(), Lang::Text(Lang::ID::LANG_BTN_NO));
  // Equality alone would also pass if the lookup gave an empty text on both sides.
  EXPECT_FALSE(f.dialog->txt_Yes->text().empty());
}

TEST(PopupYesnoTest, TheYesButtonPlaysTheSelectClickOnce) {
  DialogFixture f;
  // Counted before the dialog opens, so a sound on opening would break the expected total as well
  // as a doubled click.
  int before = f.h.backend().headlessAudio().playCount();
  f.Open();
  f.h.Frames(1);
  f.h.Tap("__Mgr_Popup/Popup_Yesno/2_Buttons/0_Yes");
  EXPECT_EQ(f.h.backend().headlessAudio().playCount(), before + 1);
  EXPECT_EQ(f.yes, 1);
}

// A yes that asks again: the second question comes with actions of its own,
// which the first press must not wipe.
TEST(PopupYesnoTest, AnActionThatOpensTheDialogAgainKeepsTheNewActions) {
  DialogFixture f;
  int second = 0;
  f.dialog->OpenYesNo(Type::ALL, "Sure?", std::nullopt, std::nullopt, [&] {
    ++f.yes;
    // Runs while the first press is still being handled. Clearing the actions after running them
    // would erase this new one, so the old action has to be released first.
    f.dialog->OpenYesNo(Type::ALL, "Really sure?", std::nullopt, std::nullopt, [&] { ++second; });
  });
  f.h.Frames(1);
  f.h.Tap("__Mgr_Popup/Popup_Yesno/2_Buttons/0_Yes");
  EXPECT_EQ(f.yes, 1);
  EXPECT_TRUE(f.dialog->isopen);
  EXPECT_EQ(f.dialog->txt_Message->text(), "Really sure?");
  EXPECT_TRUE(f.dialog->ac_Yes);
  // Closing and opening within one press must balance out: one popup counted and a depth of 1.
  EXPECT_EQ(f.popup->PopupStack(), 1);
  EXPECT_EQ(f.back->depth, 1);
  // The second press must reach the new action: second becomes 1 while yes stays at 1.
  f.h.Tap("__Mgr_Popup/Popup_Yesno/2_Buttons/0_Yes");
  EXPECT_EQ(second, 1);
  EXPECT_EQ(f.yes, 1);
  EXPECT_FALSE(f.dialog->isopen);
  EXPECT_FALSE(f.dialog->ac_Yes);
}

// The popup layer outlives a scene load: a dialog left open stays open and still
// counts in the back key's depth (a tutorial page is not back-key-aware and counts
// nothing); a popup of the scene that was left (counted by hand here) does not.
TEST(PopupYesnoTest, PopupsLeftOpenAcrossALoadStillCountInTheBackKeysDepth) {
  struct Case {
    const char* name;
    bool dialog, tutorial;
    int depth;
  } cases[] = {
      {"the dialog", true, false, 1},
      {"a tutorial page", false, true, 0},
      {"both", true, true, 1},
  };
  for (const auto& c : cases) {
    DialogFixture f;
    if (c.tutorial) f.popup->tutorial->Tutorial(Popup_Tutorial::TUTORIAL_STEP::MAIN_00);
    if (c.dialog) f.Open();
    // With the dialog open this makes 2, and the load must bring it back to 1; with the tutorial
    // alone it goes from 1 back to 0.
    ++f.back->depth;  // the scene's own pause popup
    // Remembered before the load because the popup count, unlike the depth, must come through it
    // unchanged.
    int stack = f.popup->PopupStack();
    engine::SceneManager::LoadScene("Title");
    f.h.Frames(2);
    EXPECT_EQ(f.back->depth, c.depth) << c.name;
    EXPECT_EQ(f.popup->PopupStack(), stack) << c.name;
    EXPECT_EQ(f.dialog->isopen, c.dialog) << c.name;
    f.h.BackKey();
    f.h.Frames(1);
    EXPECT_FALSE(f.dialog->isopen) << c.name;
    EXPECT_EQ(f.back->depth, 0) << c.name;
    EXPECT_EQ(f.popup->tutorial->isShown(), c.tutorial) << c.name;
    // After the key press a tutorial page is the one thing that can remain, so it accounts for the
    // whole count.
    EXPECT_EQ(f.popup->PopupStack(), c.tutorial ? 1 : 0) << c.name;
    EXPECT_EQ(f.yes + f.no, 0) << c.name;
  }
}

}  // namespace
