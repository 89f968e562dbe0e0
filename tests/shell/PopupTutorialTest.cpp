/*
 * Drives the tutorial popup through its one button and reads back what it displays, counts and
 * stores. The fixture boots a harness with the game's assets, takes the shared popup manager and
 * its tutorial, and runs a frame; a test then opens a page or a notice and taps onward. Expected
 * pages come from a table, so the walk test runs the same checks over four tutorials. Popup count,
 * stored view flags and the last page's action outlive a single page, and several tests check just
 * what remains after a press.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/GlobalData.h"
#include "engine/io/Resources.h"
#include "shell/Mgr_BackButton.h"
#include "shell/Mgr_Popup.h"
#include "support/Harness.h"

using testing_support::Harness;
using Step = Popup_Tutorial::TUTORIAL_STEP;
using Lang = GlobalData::LanguageTable;
using User = GlobalData::UserData;

namespace {

// Object path from the popup layer down to the button that both tutorial pages and notices use, in
// the form Tap takes.
const char* const kButton = "__Mgr_Popup/Popup_Tutorial/5_Button";

// Member order matters: the harness is built first because the popup manager is fetched from the
// running world, and the tutorial pointer is read through popup. The two raw pointers are
// borrowed, so nothing here deletes them.
struct TutorialFixture {
  Harness h{Harness::GameAssets()};
  Mgr_Popup* popup = Mgr_Popup::instance();
  Popup_Tutorial* tutorial = popup->tutorial.get();

  TutorialFixture() { h.Frames(1); }
  // ASSERT_TRUE needs a function that returns void. A failed tap leaves just this helper, so the
  // calling test carries on with its remaining checks.
  void Press() { ASSERT_TRUE(h.Tap(kButton)); }
  // Reads the part's own flag, so the answer tells what the popup set on this part, whether or not
  // an ancestor is hidden.
  bool Shows(const engine::Ref<engine::Image>& part) const { return part->gameObject()->activeSelf(); }
  std::string Caption() const { return tutorial->btn_text->text(); }
  std::string Message() const { return tutorial->txt_Msg->text(); }
  bool Dims() const { return popup->Background->gameObject()->activeSelf(); }
};

// Loads the expected sprite by path. Comparing it with an image's sprite compares pointers, so the
// checks rely on repeated loads of one path giving the same object.
std::shared_ptr<engine::Sprite> Picture(const char* name) {
  return engine::Resources::Load<engine::Sprite>(std::string("Tutorial/") + name);
}

// What one press-to-press state of the popup must look like: the step it reports, its message and
// its picture's name under Tutorial/.
struct Page {
  Step step;
  Lang::ID message;
  const char* picture;
};

// One tutorial from its first step to its last page. The seen pointer reads the stored flag and is
// null for a walk that has none, so it must be tested before it is called.
struct Walk {
  const char* name;
  Step first;
  std::vector<Page> pages;
  bool (*seen)();
} const kWalks[] = {
    {"main screen",
     Step::MAIN_00,
     {{Step::MAIN_00, Lang::ID::LANG_TUTORIAL_001, "Tutorial_Main_000"},
      {Step::MAIN_01, Lang::ID::LANG_TUTORIAL_002, "Tutorial_Main_001"},
      {Step::MAIN_02, Lang::ID::LANG_TUTORIAL_003, "Tutorial_Main_000"},
      {Step::MAIN_03, Lang::ID::LANG_TUTORIAL_004, "Tutorial_Main_003"},
      {Step::MAIN_04, Lang::ID::LANG_TUTORIAL_005, "Tutorial_Main_004"}},
     &User::View_Tutorial_Main},
    {"building",
     Step::BUILD_00,
     {{Step::BUILD_00, Lang::ID::LANG_EXTENSION_001, "Tutorial_Building_000"},
      {Step::BUILD_01, Lang::ID::LANG_EXTENSION_002, "Tutorial_Building_001"},
      {Step::BUILD_02, Lang::ID::LANG_EXTENSION_003, "Tutorial_Building_002"}},
     &User::View_Tutorial_Build},
    {"puzzle",
     Step::GAME_00,
     {{Step::GAME_00, Lang::ID::LANG_INGAME_001, "Tutorial_Ingame_000"},
      {Step::GAME_01, Lang::ID::LANG_INGAME_002, "Tutorial_Ingame_001"},
      {Step::GAME_02, Lang::ID::LANG_INGAME_003, "Tutorial_Ingame_002"},
      {Step::GAME_03, Lang::ID::LANG_INGAME_004, "Tutorial_Ingame_003"},
      {Step::GAME_04, Lang::ID::LANG_INGAME_005, "Tutorial_Ingame_004"}},
     &User::View_Tutorial_Game},
    {"a finished build",
     Step::BUILD_COMPLETE,
     {{Step::BUILD_COMPLETE, Lang::ID::LANG_BUILD_COMPLETE, "Tutorial_Main_003"}},
     nullptr},
};

// Every page in order with its picture, message and caption; one press a page,
// one select click each; the callback runs once, before the flag is stored; the
// stack returns to where it stood (here 1: a dialog open beneath).
TEST(PopupTutorialTest, EachTutorialWalksItsPagesAndEndsWithTheCallbackThenTheFlag) {
  // A new fixture for each walk keeps the popup, its count and the click count of one tutorial out
  // of the next.
  for (const Walk& walk : kWalks) {
    TutorialFixture f;
    f.popup->PopupStack(1);
    int calls = 0;
    // Starts true so that a callback that fails to run also fails the later EXPECT_FALSE.
    bool seenDuringCallback = true;
    f.tutorial->Tutorial(walk.first, [&] {
      ++calls;
      // The null test comes first because the finished-build walk has no flag to read; it then
      // yields false and the later check holds for it as well.
      seenDuringCallback = walk.seen && walk.seen();
    });
    for (std::size_t i = 0; i < walk.pages.size(); ++i) {
      const Page& page = walk.pages[i];
      // The last page carries the close caption. With five pages that is i = 4; the finished build
      // has a single page, so its first page already reads close.
      bool last = i + 1 == walk.pages.size();
      SCOPED_TRACE(std::string(walk.name) + ", page " + std::to_string(i));
      EXPECT_EQ(f.tutorial->page(), page.step);
      // Turning pages must not add to the count: it is 1 for the dialog beneath plus 1 for the
      // tutorial, on the first page as on the fifth.
      EXPECT_EQ(f.popup->PopupStack(), 2);
      EXPECT_EQ(f.Message(), Lang::Text(page.message));
      EXPECT_EQ(f.Caption(), Lang::Text(last ? Lang::ID::LANG_BTN_CLOSE : Lang::ID::LANG_BTN_NEXT));
      EXPECT_EQ(f.tutorial->img_Big->sprite(), Picture(page.picture));
      // Without this, a picture missing from the assets would give null on both sides and the
      // comparison above would still pass.
      EXPECT_NE(f.tutorial->img_Big->sprite(), nullptr);
      EXPECT_TRUE(f.Shows(f.tutorial->img_Big));
      EXPECT_FALSE(f.Shows(f.tutorial->img_Small));
      EXPECT_EQ(f.Shows(f.tutorial->img_Title), page.step != Step::BUILD_COMPLETE);
      // Checked before the press, so on the last page it shows that the callback waits for the
      // closing press and not for the page's appearance.
      EXPECT_EQ(calls, 0);
      // Taken right before the press, so the difference of one belongs to this press whatever was
      // played earlier.
      int clicks = f.h.backend().headlessAudio().playCount();
      f.Press();
      EXPECT_EQ(f.h.backend().headlessAudio().playCount(), clicks + 1);
    }
    EXPECT_EQ(calls, 1) << walk.name;
    EXPECT_FALSE(seenDuringCallback) << walk.name;
    if (walk.seen) {
      EXPECT_TRUE(walk.seen()) << walk.name;
    }
    EXPECT_FALSE(f.tutorial->isShown()) << walk.name;
    EXPECT_EQ(f.tutorial->page(), std::nullopt) << walk.name;
    EXPECT_EQ(f.popup->PopupStack(), 1) << walk.name;
    EXPECT_TRUE(f.Dims()) << walk.name;  // the dialog beneath still holds the layer
  }
}

// The build tutorial's callback builds, and the build shows its own page at once,
// inside the same press: the popup stays counted once.
TEST(PopupTutorialTest, TheBuildCallbackShowsTheFinishedBuildPageWithoutItsTitle) {
  TutorialFixture f;
  // Both the lambda and the popup refer to the fixture, which outlives the presses below. The
  // inner call passes no callback, so closing the finished page runs nothing further.
  f.tutorial->Tutorial(Step::BUILD_00, [&] { f.tutorial->Tutorial(Step::BUILD_COMPLETE); });
  // Two presses turn BUILD_00 to BUILD_01 to BUILD_02; the third ends the tutorial and runs the
  // callback.
  f.Press();
  f.Press();
  f.Press();
  EXPECT_EQ(f.tutorial->page(), Step::BUILD_COMPLETE);
  // The flag is stored after the callback, so it must still be written although the callback has
  // already put a new page up.
  EXPECT_TRUE(User::View_Tutorial_Build());
  EXPECT_FALSE(f.Shows(f.tutorial->img_Title));
  EXPECT_EQ(f.popup->PopupStack(), 1);
  f.Press();
  EXPECT_FALSE(f.tutorial->isShown());
  EXPECT_EQ(f.popup->PopupStack(), 0);
  EXPECT_FALSE(f.Dims());
}

TEST(PopupTutorialTest, NoticesShowTheirIconOneOverTheOtherAndOnePressClosesThem) {
  TutorialFixture f;
  auto icon = engine::Resources::Load<engine::Sprite>("Main/002_SkillIcons/skill_05");
  auto other = engine::Resources::Load<engine::Sprite>("Main/002_SkillIcons/skill_09");
  f.tutorial->Notice(Popup_Tutorial::IMAGETYPE::SMALL, "first", icon);
  // Opened with no press in between: the second notice replaces message and icon, and the count
  // stays at 1 instead of rising to 2.
  f.tutorial->Notice(Popup_Tutorial::IMAGETYPE::SMALL, "second", other);
  EXPECT_EQ(f.popup->PopupStack(), 1);
  EXPECT_EQ(f.Message(), "second");
  EXPECT_EQ(f.Caption(), Lang::Text(Lang::ID::LANG_BTN_CLOSE));
  EXPECT_EQ(f.tutorial->img_Small->sprite(), other);
  EXPECT_TRUE(f.Shows(f.tutorial->img_Small));
  EXPECT_FALSE(f.Shows(f.tutorial->img_Big));
  EXPECT_FALSE(f.Shows(f.tutorial->img_Title));
  // A notice is not a tutorial step, so no page is reported even though the popup is open.
  EXPECT_EQ(f.tutorial->page(), std::nullopt);
  f.Press();
  EXPECT_FALSE(f.tutorial->isShown());
  EXPECT_EQ(f.popup->PopupStack(), 0);
  EXPECT_FALSE(f.Dims());

  // A caption passed in replaces the default close text. BIG moves the picture to the other image,
  // which also shows that the small one left by the earlier notices is hidden.
  f.tutorial->Notice(Popup_Tutorial::IMAGETYPE::BIG, "big", icon, std::string("OK!"));
  EXPECT_EQ(f.tutorial->img_Big->sprite(), icon);
  EXPECT_TRUE(f.Shows(f.tutorial->img_Big));
  EXPECT_FALSE(f.Shows(f.tutorial->img_Small));
  EXPECT_EQ(f.Caption(), "OK!");
}

// A notice keeps the last page's action: after a finished tutorial it stores that
// tutorial's flag again and nothing else, and the callback does not run twice.
TEST(PopupTutorialTest, ANoticeAfterATutorialStoresOnlyThatTutorialsFlagAgain) {
  TutorialFixture f;
  int calls = 0;
  // Starting at the last puzzle page means a single press finishes the tutorial and stores its
  // flag.
  f.tutorial->Tutorial(Step::GAME_04, [&] { ++calls; });
  f.Press();
  // Cleared by hand so that a second store by the notice's press can be seen.
  User::View_Tutorial_Game(false);
  f.tutorial->Notice(Popup_Tutorial::IMAGETYPE::SMALL, "unlocked", nullptr);
  f.Press();
  EXPECT_TRUE(User::View_Tutorial_Game());
  EXPECT_FALSE(User::View_Tutorial_Main());
  EXPECT_FALSE(User::View_Tutorial_Build());
  EXPECT_EQ(calls, 1);

  // The next page shows its title and picture again.
  f.tutorial->Tutorial(Step::MAIN_00);
  EXPECT_TRUE(f.Shows(f.tutorial->img_Title));
  EXPECT_TRUE(f.Shows(f.tutorial->img_Big));
  EXPECT_FALSE(f.Shows(f.tutorial->img_Small));
}

TEST(PopupTutorialTest, AStepOutsideTheTableShowsAnEmptyPageThatKeepsTheLastAction) {
  TutorialFixture f;
  // Left open without a press, so its closing action is still pending when the next call replaces
  // the page.
  f.tutorial->Tutorial(Step::MAIN_04);
  // The steps run from 0, so the step count itself is the first value past the table: 14, the
  // number the log line must name.
  f.tutorial->Tutorial(static_cast<Step>(Popup_Tutorial::kStepCount));
  EXPECT_TRUE(f.tutorial->isShown());
  EXPECT_EQ(f.popup->PopupStack(), 1);
  EXPECT_EQ(f.Message(), "");
  EXPECT_EQ(f.Caption(), "");
  EXPECT_EQ(f.tutorial->img_Big->sprite(), nullptr);
  EXPECT_FALSE(f.Shows(f.tutorial->img_Big));
  EXPECT_EQ(f.tutorial->page(), std::nullopt);
  EXPECT_TRUE(f.h.LogContains("no tutorial page 14"));
  f.Press();
  EXPECT_TRUE(User::View_Tutorial_Main());  // MAIN_04's end ran
  EXPECT_EQ(f.popup->PopupStack(), 0);
}

TEST(PopupTutorialTest, TheBackKeyLeavesItOpenAndCountsNothing) {
  TutorialFixture f;
  Mgr_BackButton* back = Mgr_BackButton::instance();
  engine::Subscription listener = back->OnBackButton.Subscribe([](int) {});
  f.tutorial->Tutorial(Step::MAIN_00);
  // Opening a page leaves the back key's depth at 0, so the key press below finds no popup
  // registered to close and the page must stay.
  EXPECT_EQ(back->depth, 0);
  f.h.BackKey();
  f.h.Frames(1);
  EXPECT_EQ(f.tutorial->page(), Step::MAIN_00);
  EXPECT_EQ(f.popup->PopupStack(), 1);
}

}  // namespace
