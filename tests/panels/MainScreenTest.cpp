/*
 * Plays the main screen with the game's own assets and checks what it shows and what it stores.
 * Each test builds a MainScreen, which sets the clock and the player's record and then loads the
 * scene. The test acts through taps, drags, the back key or direct changes to the record, lets
 * frames or seconds pass where needed, and reads back panels, texts and values. The screen's
 * managers are reached through static instances and the record is static too, so loops build a
 * fresh MainScreen for each case.
 */
#include <gtest/gtest.h>

#include "data/GlobalData.h"
#include "data/Util.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/SceneManager.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "panels/Mgr_Button.h"
#include "panels/Mgr_HaveGold.h"
#include "panels/Mgr_MainUI.h"
#include "shell/Mgr_Audio.h"
#include "shell/Mgr_BackButton.h"
#include "shell/Mgr_Popup.h"
#include "support/Harness.h"
#include "tower/Awaning.h"
#include "tower/Mgr_MainScene.h"

using testing_support::Harness;
using UserData = GlobalData::UserData;
using Block = UserData::Resources::Block;

namespace {

// The real main screen with the game's assets, opened directly as a visit from
// the title would leave it: tutorial seen, three floors, some gold.
struct MainScreen {
  Harness h{Harness::GameAssets()};

  explicit MainScreen(engine::DateTime at = engine::DateTime::FromCivil(2026, 6, 1, 12), bool tutorialSeen = true) {
    // The clock and the record come before LoadScene, because the screen picks its sky and decides
    // about the tutorial from them as it opens.
    h.backend().SetWallClock(at);
    UserData::View_Tutorial_Main(tutorialSeen);
    UserData::CurrentFloor(3);
    UserData::Resources::Coin(BigInteger(1234));
    h.LoadScene("Main");
    h.Frames(1);
  }
  engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find(path); }
  // The path has to exist and have a text at or below it, since both results are used unchecked.
  std::string Text(const std::string& path) { return Find(path)->GetComponentInChildren<engine::Text>()->text(); }
  Mgr_MainUI& ui() { return *Mgr_MainUI::instance(); }
  Popup_Yesno& dialog() { return *Mgr_Popup::instance()->yesno; }
};

TEST(MainScreenTest, TheSkyIsChosenByTheHourTheScreenOpens) {
  // Day runs from 7:00 up to but not including 20:00. The cases stand on both sides of each limit,
  // and midnight checks that the night carries across the change of date.
  struct Case {
    int hour, minute;
    bool night;
  } cases[] = {{6, 59, true}, {7, 0, false}, {19, 59, false}, {20, 0, true}, {0, 0, true}};
  for (const Case& c : cases) {
    MainScreen m(engine::DateTime::FromCivil(2026, 6, 1, c.hour, c.minute));
    auto* morning = m.Find("Canvas/0_Main/Tower/0_Background/0_Morning");
    auto* night = m.Find("Canvas/0_Main/Tower/0_Background/1_Night");
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    EXPECT_EQ(night->activeSelf(), c.night);
    EXPECT_EQ(morning->activeSelf(), !c.night);
    EXPECT_EQ((c.night ? night : morning)->transform()->GetSiblingIndex(), 1);
    auto* scene = m.Find("Canvas")->GetComponent<Mgr_MainScene>();
    EXPECT_EQ(engine::Camera::main()->backgroundColor(), c.night ? scene->color_sky_night : scene->color_sky_morning);
    // The sky stays as it was chosen while the screen stays open.
    m.h.backend().SetWallClock(engine::DateTime::FromCivil(2026, 6, 1, c.night ? 12 : 23));
    // The clock now reads noon for a night case and 23:00 for a day case, hours that would pick
    // the other sky if it were chosen again.
    m.h.Frames(2);
    EXPECT_EQ(night->activeSelf(), c.night);
  }
}

TEST(MainScreenTest, TheFirstVisitShowsTheMainTutorial) {
  for (bool seen : {false, true}) {
    MainScreen m(engine::DateTime::FromCivil(2026, 6, 1, 12), seen);
    EXPECT_EQ(Mgr_Popup::instance()->tutorial->isShown(), !seen) << seen;
  }
}

TEST(MainScreenTest, TheBackKeyClosesTheShopThenTheOptionsThenAsksWhetherToQuit) {
  MainScreen m;
  m.ui().buttons->Toggle_Option(true);
  m.h.Seconds(1);
  m.ui().buttons->Toggle_Shop(true, std::nullopt);  // one toggle group: the options close
  m.h.Seconds(1);
  EXPECT_TRUE(m.ui().shop->isOpened);
  EXPECT_FALSE(m.ui().option->isOpened);
  // The shop is still open from above, so the first press closes it. The second closes the options
  // opened just before it, and the third finds neither open and raises the question.
  struct Press {
    const char* open;  // what is opened before the press
    bool shop, option, question;
  } presses[] = {{"", false, false, false}, {"option", false, false, false}, {"", false, false, true}};
  for (const Press& p : presses) {
    if (std::string(p.open) == "option") {
      m.ui().buttons->Toggle_Option(true);
      m.h.Seconds(1);
    }
    m.h.BackKey();
    m.h.Frames(1);
    SCOPED_TRACE(p.open);
    EXPECT_EQ(m.ui().shop->isOpened, p.shop);
    EXPECT_EQ(m.ui().option->isOpened, p.option);
    EXPECT_EQ(m.dialog().isopen, p.question);
    // The buttons have to go off together with their panels; one left on would disagree with what
    // the screen shows.
    EXPECT_FALSE(m.ui().buttons->toggle_shop->isOn());
    EXPECT_FALSE(m.ui().buttons->toggle_option->isOn());
  }
}

TEST(MainScreenTest, TheQuitQuestionsYesQuitsAndNoLeavesEverythingAsItWas) {
  for (bool yes : {true, false}) {
    MainScreen m;
    m.h.BackKey();
    m.h.Frames(1);
    ASSERT_TRUE(m.dialog().isopen);
    EXPECT_EQ(m.dialog().txt_Message->text(), GlobalData::LanguageTable::Text(GlobalData::LanguageTable::ID::LANG_END));
    m.h.Tap(yes ? "__Mgr_Popup/Popup_Yesno/2_Buttons/0_Yes" : "__Mgr_Popup/Popup_Yesno/2_Buttons/1_No");
    m.h.Frames(1);
    // Yes raises a request that the test can read, and the scene is still Main one frame later, as
    // it is after No.
    EXPECT_EQ(m.h.app().quitRequested(), yes);
    EXPECT_FALSE(m.dialog().isopen);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Main");
    EXPECT_EQ(Mgr_BackButton::instance()->depth, 0);
  }
}

TEST(MainScreenTest, TheGoldCounterFollowsEveryChangeOfTheBalance) {
  MainScreen m;
  EXPECT_EQ(m.Text("UI/2_Gold/1_Text"), Util::numberFormat(BigInteger(1234)));
  for (const char* amount : {"0", "999999", "123456789012"}) {
    // No frame passes between this write and the reading below, so the counter has to be rewritten
    // during the call itself. The largest amount does not fit in 32 bits, hence the amounts given
    // as text.
    UserData::Resources::Coin(BigInteger(amount, 10));
    EXPECT_EQ(m.Text("UI/2_Gold/1_Text"), Util::numberFormat(BigInteger(amount, 10))) << amount;
  }
}

TEST(MainScreenTest, ABlockChangeRewritesOnlyItsOwnKind) {
  MainScreen m;
  auto count = [&](int kind) {
    // Kind 2, for example, gives UI/Awaning/2_C/0_Count.
    return m.Text("UI/Awaning/" + std::to_string(kind) + "_" + "ABCDE"[kind] + "/0_Count");
  };
  for (int kind = 0; kind < 5; ++kind) Block::Count(kind, 10 + kind);
  for (int kind = 0; kind < 5; ++kind) EXPECT_EQ(count(kind), std::to_string(10 + kind));
  // Written behind the event's back, the others keep what they showed.
  engine::PlayerPrefs::SetInt("Block_A", 50);
  // Block_A now holds 50 in the store while its counter shows 10. If a change of kind 2 refreshed
  // the whole row, the first counter would turn to 50.
  Block::Count(2, 77);
  EXPECT_EQ(count(0), "10");
  EXPECT_EQ(count(2), "77");
}

TEST(MainScreenTest, ADragOverTheTowerScrollsAndNeverBuysALevel) {
  MainScreen m;
  // Plenty of gold, so a level that stays the same cannot be put down to a price the player could
  // not pay.
  UserData::Resources::Coin(BigInteger("1000000000000", 10));
  // Index 1 is the second floor, the one whose board is dragged and tapped below.
  const int level = UserData::FloorData()[1].floor_level();
  auto* scroll = m.Find("Canvas/0_Main")->GetComponent<engine::ScrollRect>();
  const float before = scroll->content()->anchoredPosition().y;
  auto board = engine::EventSystem::ScreenCenterOf(*m.Find("Canvas/0_Main/Tower/3_BuildingAddons/2_Floor/0_LvBoard"));
  ASSERT_TRUE(board);
  m.h.Drag(*board, *board - engine::Vec2{0, 400}, 0.3);  // past the bottom end: it springs back
  m.h.Seconds(0.2);
  EXPECT_GT(scroll->content()->anchoredPosition().y, before + 10);
  EXPECT_EQ(UserData::FloorData()[1].floor_level(), level);
  // Gives the scroll time to settle before the board is tapped.
  m.h.Seconds(2);
  // The same board does buy a level when tapped, which shows that the drag above was held back and
  // the board was not simply dead.
  m.h.Tap("Canvas/0_Main/Tower/3_BuildingAddons/2_Floor/0_LvBoard");
  EXPECT_EQ(UserData::FloorData()[1].floor_level(), level + 1);
}

}  // namespace
