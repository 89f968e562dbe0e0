/*
 * Opens the tower screen on a prepared record and checks what building a floor costs, changes and
 * shows, along with the height of the scrolled tower and the characters on the ground. A build is
 * asked for directly through Request_Extension or by a tap on a storey's sign, which can lead
 * through tutorial pages first. The fixture's lookups go through the Mgr_Building and Mgr_Popup
 * singletons, so they are used only once the screen is open. Balances are set after opening,
 * because the tests compare exact sums.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "data/Util.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "shell/Mgr_Popup.h"
#include "tower/Mgr_Building.h"
#include "tower/TowerScene.h"

using testing_support::TowerScene;
using UserData = GlobalData::UserData;
using Resources = UserData::Resources;
using Step = Popup_Tutorial::TUTORIAL_STEP;

namespace {

// The main screen with `built` floors and the build tutorial seen unless a test
// says otherwise; `before` writes more of the record the screen opens on. In the
// fixture sheet floor 2 costs 100 to build, floor 3 1000.
struct Building : TowerScene {
  // The order matters: `before` runs after the tutorial flag, so it can override it, and ahead of
  // Open, so the screen is built from what it wrote. The clock stops last, which keeps idle income
  // out of the balances the tests compare.
  explicit Building(int built = 1, bool tutorialSeen = true, const std::function<void()>& before = {}) {
    UserData::View_Tutorial_Build(tutorialSeen);
    if (before) before();
    Open(built);
    StopClock();
  }
  Mgr_Building* building() const { return Mgr_Building::instance(); }
  Floor* storey(int n) const { return building()->mgr_floor->dic_root[n]; }
  // The top storeys show once the tower is scrolled down to its top; the lower ones
  // with it at the bottom.
  bool TapSign(int n) {
    // Storeys 5 and 6 are reached by the drag from y 500 to 1500, lower ones by the opposite drag.
    // A second then passes before the tap so that the scroll has moved the sign into place.
    if (n >= 5) h.Drag({540, 500}, {540, 1500}, 0.2);
    else h.Drag({540, 1500}, {540, 500}, 0.2);
    h.Seconds(1);
    return h.Tap("Canvas/0_Main/Tower/1_Buildings/" + std::to_string(n) + "_Floor/0_Off/0_BtnReq");
  }
  Popup_Tutorial& tutorial() const { return *Mgr_Popup::instance()->tutorial; }
  // An empty result means that no tutorial page is showing, which lets a test compare "no page"
  // and a certain page in one expectation.
  std::optional<Step> page() const { return tutorial().isShown() ? tutorial().page() : std::optional<Step>(); }
  void CloseTutorialPage() { h.Tap("__Mgr_Popup/Popup_Tutorial/5_Button"); }
};

TEST(BuildingTest, AnEqualBalanceBuildsAndLessOrAFullTowerChangesNothing) {
  struct Case {
    const char* name;
    int built;
    int balance;
    bool builds;
    int left;
  } cases[] = {
      {"the price exactly", 1, 100, true, 0},
      {"one gold short", 1, 99, false, 99},
      {"six floors built", 6, 1000000000, false, 1000000000},
  };
  for (const auto& c : cases) {
    Building t(c.built);
    Resources::Coin(c.balance);
    // With six floors built there is no seventh record to compare, so the level is neither read
    // here nor checked below.
    const int levelBefore = c.built < 6 ? TowerScene::record(c.built + 1).floor_level() : 0;
    EXPECT_EQ(t.building()->Request_Extension(), c.builds) << c.name;
    EXPECT_EQ(UserData::CurrentFloor(), c.built + (c.builds ? 1 : 0)) << c.name;
    EXPECT_EQ(TowerScene::coin(), c.left) << c.name;
    if (c.built < 6) {
      EXPECT_EQ(TowerScene::record(c.built + 1).floor_level(), levelBefore + (c.builds ? 1 : 0)) << c.name;
    }
    // A refused request must leave no page behind, whether gold or room was lacking.
    EXPECT_EQ(t.page(), c.builds ? std::optional<Step>(Step::BUILD_COMPLETE) : std::nullopt) << c.name;
  }
}

TEST(BuildingTest, ABuildShowsTheNewFloorAtLevelOneAndTheNextPlaceholder) {
  Building t(1);
  Resources::Coin(5000);
  EXPECT_TRUE(t.storey(1)->isBuild());
  EXPECT_FALSE(t.storey(2)->isBuild());
  // Storey 2 is the placeholder with the price on it; storey 3 stays hidden until storey 2 is
  // built.
  ASSERT_TRUE(t.storey(2)->Off->activeInHierarchy());
  EXPECT_EQ(t.storey(2)->Txt_Cost->text(), Util::numberFormat(100));
  EXPECT_FALSE(t.storey(3)->gameObject()->activeSelf());
  int sounds = t.sounds();
  ASSERT_TRUE(t.TapSign(2));
  EXPECT_EQ(t.sounds(), sounds + 2) << "the tap, then the build";

  EXPECT_TRUE(t.storey(2)->isBuild());
  EXPECT_TRUE(t.storey(2)->On->activeSelf());
  EXPECT_FALSE(t.storey(2)->Off->activeSelf());
  Floor_Addon* added = t.floor(2);
  EXPECT_TRUE(added->gameObject()->activeSelf());
  EXPECT_EQ(added->txt_lv->text(), "1");
  EXPECT_EQ(added->txt_lvcost->text(), Util::numberFormat(TowerScene::record(2).floor_cost_next()));
  EXPECT_FLOAT_EQ(TowerScene::record(2).floor_gauge(), 0);
  EXPECT_TRUE(added->anim->isrun);
  Floor* next = t.storey(3);
  ASSERT_TRUE(next->Off->activeInHierarchy());
  EXPECT_EQ(next->Txt_Cost->text(), Util::numberFormat(1000)) << "the next floor's base price";
  // No time has passed since the tap, so the placeholder is still near the start of its fade. The
  // 1.1 s further down is enough for both fades to finish.
  EXPECT_LT(next->group->alpha(), 0.1f) << "it fades in";
  EXPECT_FALSE(t.storey(4)->gameObject()->activeSelf());
  t.h.Seconds(1.1);
  EXPECT_FLOAT_EQ(next->group->alpha(), 1);
  EXPECT_FLOAT_EQ(added->group->alpha(), 1);
}

TEST(BuildingTest, TheFirstTapShowsTheBuildTutorialThatBuildsAtItsEnd) {
  struct Case {
    const char* name;
    int balance;
    bool builds;
  } cases[] = {{"the price in hand", 100, true}, {"too little gold by then", 50, false}};
  for (const auto& c : cases) {
    // The tutorial is marked unseen here, so the tap on the sign opens its first page in place of
    // building.
    Building t(1, false);
    Resources::Coin(c.balance);
    ASSERT_TRUE(t.TapSign(2)) << c.name;
    EXPECT_EQ(t.page(), Step::BUILD_00) << c.name;
    EXPECT_EQ(UserData::CurrentFloor(), 1) << c.name << ": nothing is built yet";
    t.CloseTutorialPage();
    // Two closes lead from BUILD_00 to BUILD_02, and the third ends the tutorial and tries the
    // build. The balance counts at that moment: 100 pays for floor 2, while 50 leaves the tower at
    // one floor.
    t.CloseTutorialPage();
    EXPECT_EQ(t.page(), Step::BUILD_02) << c.name;
    t.CloseTutorialPage();
    EXPECT_EQ(UserData::CurrentFloor(), c.builds ? 2 : 1) << c.name;
    EXPECT_EQ(t.page(), c.builds ? std::optional<Step>(Step::BUILD_COMPLETE) : std::nullopt) << c.name;
    // The tutorial counts as seen even when the build at its end was refused, so it is not tied to
    // a successful purchase.
    EXPECT_TRUE(UserData::View_Tutorial_Build()) << c.name;
  }
}

TEST(BuildingTest, LaterTapsBuildAtOnceAndEveryBuildShowsItsPage) {
  Building t(2, true);
  // Enough for floors 3 to 6 together, so a refusal in the loop cannot come from a lack of gold.
  Resources::Coin(2000000);
  for (int n = 3; n <= 6; ++n) {
    ASSERT_TRUE(t.TapSign(n)) << "floor " << n;
    EXPECT_EQ(UserData::CurrentFloor(), n);
    EXPECT_EQ(t.page(), Step::BUILD_COMPLETE) << "floor " << n;
    // The page is closed and the fade given time to end before the next sign is tapped.
    t.CloseTutorialPage();
    t.h.Seconds(1.1);
  }
  for (int n = 1; n <= 6; ++n) EXPECT_TRUE(t.storey(n)->isBuild()) << "floor " << n;
  EXPECT_EQ(t.storey(6)->Off->activeSelf(), false) << "no placeholder above six floors";
}

// The floor count goes up first, then the gold goes, then the level: the gold is
// taken at the new floor's old level, the price that was compared.
TEST(BuildingTest, ABuildRaisesTheFloorCountThenTakesTheGoldThenTheLevelInOneCommit) {
  Building t(1);
  Resources::Coin(150);
  std::vector<std::string> order;
  // Subscribed after the balance is set, so the setup's own change of gold is not recorded. Each
  // handler notes the state it finds, which shows what was already written when it ran.
  auto coin = Resources::OnChangeCoin.Subscribe(
      [&] { order.push_back("gold with " + std::to_string(UserData::CurrentFloor()) + " floors"); });
  auto level = GlobalData::DataTable::OnFloorLevelChange.Subscribe(
      [&](int, int) { order.push_back("level with " + Resources::Coin().get_str() + " gold"); });
  // Taken after the setup, so that the difference counts the commits of the build alone.
  const auto commits = engine::PlayerPrefs::Counts().commits;
  ASSERT_TRUE(t.building()->Request_Extension());
  // When the gold changes the tower already has 2 floors, and when the level changes 150 - 100 =
  // 50 gold is left.
  EXPECT_EQ(order, (std::vector<std::string>{"gold with 2 floors", "level with 50 gold"}));
  EXPECT_EQ(engine::PlayerPrefs::Counts().commits, commits + 1);
}

TEST(BuildingTest, ABuildThatFailsHalfwayKeepsNothing) {
  Building t(1);
  Resources::Coin(1000);
  // The level change comes last in a build, so the throw arrives when the floor count is already
  // up and the 100 gold is gone. Both must be back at their old values afterwards.
  auto fail = GlobalData::DataTable::OnFloorLevelChange.Subscribe([](int, int) { throw std::runtime_error("crash"); });
  EXPECT_THROW(t.building()->Request_Extension(), std::runtime_error);
  EXPECT_EQ(UserData::CurrentFloor(), 1);
  EXPECT_EQ(TowerScene::coin(), 1000);
  EXPECT_EQ(TowerScene::record(2).floor_level(), 1);
}

// Scrolled to its top, the tower shows its top storey under the awning, never a
// screen of empty sky; a short tower does not scroll at all.
TEST(BuildingTest, TheScrollContentIsAsTallAsTheTowerWithItsHeadroom) {
  auto height = [](const Building& t) {
    return t.building()->gameObject()->RequireComponent<engine::RectTransform>().rect().height;
  };
  // The height never falls below 1920: three floors would need only 300 + 4 * 300 + 360 = 1860.
  // Four floors plus the construction storey give 2160. Five and six both give 2460, since above
  // the sixth floor nothing is left to build.
  struct Case {
    int built;
    float height;  // the storeys stand from 300 up, 300 each, with the construction storey above
  } cases[] = {{1, 1920}, {3, 1920}, {4, 300 + 5 * 300 + 360}, {5, 300 + 6 * 300 + 360}, {6, 300 + 6 * 300 + 360}};
  for (const auto& c : cases) {
    Building t(c.built);
    EXPECT_FLOAT_EQ(height(t), c.height) << c.built << " floors";
  }
  // Going from four floors to five on the open screen must raise the height from 2160 to 2460
  // without opening it again.
  Building t(4);
  Resources::Coin(1000000);
  ASSERT_TRUE(t.building()->Request_Extension());
  EXPECT_FLOAT_EQ(height(t), 300 + 6 * 300 + 360) << "a build raises it";
}

TEST(BuildingTest, TheChosenCharacterStandsOnTheGroundBesideTheVisitor) {
  struct Case {
    const char* name;
    int gender;
    bool male, female;
  } cases[] = {{"male", 1, true, false},
               {"female", 2, false, true},
               {"none chosen", 0, false, false},
               {"a value no character has", 7, false, false}};
  for (const auto& c : cases) {
    // The gender is written through `before`, because the characters are checked as the screen
    // first shows them.
    Building t(1, true, [&] { UserData::User_Gender(c.gender); });
    auto& chrs = t.building()->dic_goundchrs;
    // The visitor stands there whatever the choice; only the two player characters depend on it.
    EXPECT_TRUE(chrs[Mgr_Building::GROUNDCHRS::NPC_AD]->activeSelf()) << c.name;
    EXPECT_EQ(chrs[Mgr_Building::GROUNDCHRS::MALE]->activeSelf(), c.male) << c.name;
    EXPECT_EQ(chrs[Mgr_Building::GROUNDCHRS::FEMALE]->activeSelf(), c.female) << c.name;
  }
}

}  // namespace
