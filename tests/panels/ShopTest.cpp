#include <gtest/gtest.h>

#include "data/GlobalData.h"
#include "data/Util.h"
#include "engine/io/PlayerPrefs.h"
#include "panels/PanelsFixture.h"

using testing_support::PanelsFixture;
using Coins = GlobalData::UserData::Resources;
using Lang = GlobalData::LanguageTable;
using SkillID = ShopItem_Skill::ID;

// The fixture sheet's rows that matter (tests/fixtures/panels/Sheet/Sheet_Shop_Skill.csv):
// row 0 floor 2 level 5, 100 gold; row 1 floor 2 level 10, 200; row 2 floor 3 level 10,
// 300; rows 4 and 5 floor 4 level 5; row 12 (the first discount, 0.5) floor 5 level 1,
// 1000; every other row floor 6 level 400.
namespace {

struct ShopFixture : PanelsFixture {
  ShopItem_Skill& Entry(int row) { return *shop->Skills.at(static_cast<std::size_t>(row)); }
  bool Locked(int row) { return Entry(row).islock() && Entry(row).Lock->activeSelf(); }
  float PanelY() const { return shop->rtr->anchoredPosition().y; }
  float HiddenY() const { return -(shop->Height + 300); }
  bool ListShown() const { return shop->dic_root[Mgr_Shop::ROOT::SKILLS]->activeSelf(); }
  void OpenAndWait() {
    shop->Shop(true);
    h.Seconds(1);
  }
};

TEST(ShopTest, EntriesFollowTheSheetAndTheFirstOpeningLocksAndUnlocksThemSilently) {
  ShopFixture f;
  PanelsFixture::FloorLevel(2, 6);  // shows level 5: row 0 open, row 1 not
  f.Load();
  ASSERT_EQ(f.shop->Skills.size(), 20u);
  EXPECT_FALSE(f.ListShown());
  EXPECT_FLOAT_EQ(f.PanelY(), f.HiddenY());
  EXPECT_EQ(f.Entry(2).index, SkillID::SKILL_02_003);
  EXPECT_EQ(f.Entry(2).icon(), GlobalData::DataTable::Shop_Skill_Info()[2].sprite);
  EXPECT_EQ(f.Entry(2).Info->text(), Lang::Text(Lang::ID::LANG_FLOOR_SKILL_003));
  EXPECT_EQ(f.Entry(2).cost_str(), "");  // not refreshed before the panel asks

  f.Quiet();
  int plays = f.Plays();
  f.OpenAndWait();
  EXPECT_TRUE(f.shop->isOpened);
  EXPECT_TRUE(f.ListShown());
  EXPECT_FALSE(f.NoticeShown());
  EXPECT_EQ(f.Plays(), plays);  // the panel itself makes no sound
  EXPECT_FALSE(f.Locked(0));
  EXPECT_TRUE(f.Locked(1));
  EXPECT_EQ(f.Entry(0).cost(), 100);
  EXPECT_EQ(f.Entry(0).cost_str(), Util::numberFormat(100));
  // The lock cover names the floor and the shown level that open the entry.
  EXPECT_EQ(f.Entry(1).Lock->GetComponentInChildren<engine::Text>(true)->text(),
            GlobalData::UserData::FloorData()[1].floor_name() + "\nLv.10");
}

struct UnlockCase {
  const char* name;
  bool open;
};

void PrintTo(const UnlockCase& c, std::ostream* os) { *os << c.name; }

class UnlockTest : public ::testing::TestWithParam<UnlockCase> {};

// Floor 3 at level 10 stays locked through stored level 10 and opens at 11, with
// the title fanfare and the notice, whether the panel is open or not.
TEST_P(UnlockTest, CrossingAThresholdAfterARefreshPlaysTheFanfareAndShowsTheNotice) {
  ShopFixture f;
  PanelsFixture::FloorLevel(3, 10);
  f.Load();
  f.OpenAndWait();
  if (!GetParam().open) f.shop->Shop(false);
  EXPECT_TRUE(f.Locked(2));
  f.Quiet();

  PanelsFixture::FloorLevel(3, 10);  // a write of the same level refreshes too: still locked
  EXPECT_TRUE(f.Locked(2));
  EXPECT_FALSE(f.NoticeShown());
  EXPECT_EQ(f.Sounding(PanelsFixture::SE::UI_GETTITLE_0), 0);

  PanelsFixture::FloorLevel(3, 11);
  EXPECT_FALSE(f.Locked(2));
  EXPECT_TRUE(f.NoticeShown());
  EXPECT_EQ(f.Sounding(PanelsFixture::SE::UI_GETTITLE_0), 1);
  EXPECT_EQ(f.popup->tutorial->txt_Msg->text(), Lang::Text(Lang::ID::LANG_SKILL_UNLOCK));
  EXPECT_EQ(f.popup->tutorial->img_Small->sprite(), f.Entry(2).icon());
  EXPECT_EQ(f.shop->isOpened, GetParam().open);

  // Open for good: a later refresh says nothing more.
  f.Quiet();
  PanelsFixture::FloorLevel(3, 12);
  EXPECT_EQ(f.Sounding(PanelsFixture::SE::UI_GETTITLE_0), 0);
}

INSTANTIATE_TEST_SUITE_P(Panel, UnlockTest,
                         ::testing::Values(UnlockCase{"ShopClosed", false}, UnlockCase{"ShopOpen", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Before any refresh an entry counts as open, so a level change that is the first
// refresh after loading the scene locks and opens entries without a word.
TEST(ShopTest, TheFirstRefreshAfterALoadIsSilentEvenWhenItIsALevelChange) {
  ShopFixture f;
  f.Load();
  f.Quiet();
  PanelsFixture::FloorLevel(3, 11);
  EXPECT_FALSE(f.Locked(2));
  EXPECT_TRUE(f.Locked(1));
  EXPECT_FALSE(f.NoticeShown());
  EXPECT_EQ(f.Sounding(PanelsFixture::SE::UI_GETTITLE_0), 0);
}

TEST(ShopTest, SeveralUnlocksInOneRefreshEachSoundAndTheLastNoticeIsOnTop) {
  ShopFixture f;
  f.Load();
  f.OpenAndWait();
  f.shop->Shop(false);
  f.Quiet();
  PanelsFixture::FloorLevel(4, 6);  // rows 4 and 5
  EXPECT_FALSE(f.Locked(4));
  EXPECT_FALSE(f.Locked(5));
  EXPECT_EQ(f.Sounding(PanelsFixture::SE::UI_GETTITLE_0), 2);
  EXPECT_EQ(f.popup->tutorial->img_Small->sprite(), f.Entry(5).icon());
  EXPECT_EQ(f.popup->PopupStack(), 1);
  f.h.Frames(1);
  ASSERT_TRUE(f.h.Tap("__Mgr_Popup/Popup_Tutorial/5_Button"));
  EXPECT_FALSE(f.NoticeShown());
  EXPECT_EQ(f.popup->PopupStack(), 0);
}

struct BuyCase {
  const char* name;
  int row;
  int gold;
  bool bought;
  int goldAfter;
};

void PrintTo(const BuyCase& c, std::ostream* os) { *os << c.name; }

class BuyTest : public ::testing::TestWithParam<BuyCase> {};

// A tap on an entry clicks once whatever follows; only an open, unowned entry whose
// price the gold covers is bought, and then it is owned for good.
TEST_P(BuyTest, ATapBuysWhenTheGoldCoversThePrice) {
  const BuyCase& c = GetParam();
  ShopFixture f;
  PanelsFixture::FloorLevel(2, 6);
  Coins::Coin(c.gold);
  f.Load();
  f.OpenAndWait();
  f.Quiet();
  int plays = f.Plays();
  ASSERT_TRUE(f.TapOn(*f.Entry(c.row).gameObject()));
  EXPECT_EQ(f.Plays(), plays + 1);
  EXPECT_EQ(f.Sounding(PanelsFixture::SE::UI_SELECT), 1);
  EXPECT_EQ(Coins::Coin(), c.goldAfter);
  EXPECT_EQ(GlobalData::SkillTable::Skills().at(f.Entry(c.row).index).isAcheive(), c.bought);
  EXPECT_EQ(f.Entry(c.row).issoldout(), c.bought);
  EXPECT_EQ(f.Entry(c.row).Soldout->activeSelf(), c.bought);
  EXPECT_EQ(f.Entry(c.row).btn->interactable(), !c.bought);
}

INSTANTIATE_TEST_SUITE_P(Gold, BuyTest,
                         ::testing::Values(BuyCase{"ExactlyThePriceLeavesNothing", 0, 100, true, 0},
                                           BuyCase{"MoreThanThePrice", 0, 250, true, 150},
                                           BuyCase{"OneShortOfThePriceChangesNothing", 0, 99, false, 99},
                                           BuyCase{"ALockedEntryIsNotSold", 1, 1000, false, 1000}),
                         [](const auto& info) { return std::string(info.param.name); });

// A second tap on an owned entry changes nothing: the button no longer takes it,
// and even a click that reached the handler would stop at the sold-out check.
TEST(ShopTest, AnOwnedEntryStaysOwnedAcrossRunsAndIsNotSoldTwice) {
  ShopFixture f;
  PanelsFixture::FloorLevel(2, 6);
  Coins::Coin(1000);
  engine::PlayerPrefs::SetInt("SKILL_02_001", 1);
  f.Load();
  f.OpenAndWait();
  EXPECT_TRUE(f.Entry(0).issoldout());
  EXPECT_FALSE(f.Entry(0).btn->interactable());
  f.Entry(0).btn->onClick.Raise();
  EXPECT_EQ(Coins::Coin(), 1000);
}

// Buying the discount refreshes that entry alone; the others keep their prices
// until the next refresh of the whole list, here the next opening.
TEST(ShopTest, APurchaseRefreshesOnlyTheBoughtEntry) {
  ShopFixture f;
  PanelsFixture::FloorLevel(2, 6);
  PanelsFixture::FloorLevel(5, 2);
  Coins::Coin(1000);
  f.Load();
  f.OpenAndWait();
  f.Entry(12).btn->onClick.Raise();
  EXPECT_TRUE(f.Entry(12).issoldout());
  EXPECT_EQ(Coins::Coin(), 0);
  EXPECT_EQ(f.Entry(12).cost(), 500);  // its own price follows the discount it brought
  EXPECT_EQ(f.Entry(0).cost(), 100);
  f.shop->Shop(false);
  f.shop->Shop(true);
  EXPECT_EQ(f.Entry(0).cost(), 50);
  EXPECT_EQ(f.Entry(0).cost_str(), Util::numberFormat(50));
}

struct TabCase {
  const char* name;
  bool tabOn;  // the tab's state before the opening
  int clicks;
};

void PrintTo(const TabCase& c, std::ostream* os) { *os << c.name; }

class SkillTabTest : public ::testing::TestWithParam<TabCase> {};

// Opening on the skill tab switches its toggle on; a toggle that was off runs the
// tab handler, which clicks once more and lights the tab's highlight.
TEST_P(SkillTabTest, OpeningOnTheSkillTabClicksOnlyWhenTheTabWasOff) {
  ShopFixture f;
  f.Load();
  engine::Toggle* tab = f.shop->dic_toggles[Mgr_Shop::TOGGLES::SKILL];
  auto toggles = tab->gameObject()->GetComponentsInChildren<engine::Toggle>(true);
  ASSERT_EQ(toggles.size(), 2u);
  engine::Toggle* highlight = toggles[1];
  EXPECT_TRUE(tab->isOn());
  EXPECT_FALSE(f.shop->togglegroup->allowSwitchOff());
  tab->isOn(false);  // the group keeps its last toggle on
  EXPECT_TRUE(tab->isOn());
  if (!GetParam().tabOn) {
    // A scene whose tab starts off: the group lets go only while it allows it.
    f.shop->togglegroup->allowSwitchOff(true);
    tab->SetIsOnWithoutNotify(false);
    highlight->SetIsOnWithoutNotify(false);
    f.shop->togglegroup->allowSwitchOff(false);
  }
  f.Quiet();
  int plays = f.Plays();
  f.shop->Shop(true, true);
  EXPECT_EQ(f.Plays() - plays, GetParam().clicks);
  EXPECT_EQ(f.Sounding(PanelsFixture::SE::UI_SELECT), GetParam().clicks);
  EXPECT_TRUE(tab->isOn());
  EXPECT_TRUE(highlight->isOn());
  EXPECT_TRUE(f.ListShown());
  EXPECT_EQ(f.shop->currentTab(), Mgr_Shop::TOGGLES::SKILL);
}

INSTANTIATE_TEST_SUITE_P(Tab, SkillTabTest, ::testing::Values(TabCase{"AlreadyOn", true, 0}, TabCase{"Off", false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The slide takes 0.5 s and the cloud and banner fade in over 0.3 s more; closing,
// also in the middle, drops everything at once, and a reopening plays it all again
// from below the screen.
TEST(ShopTest, ClosingIsInstantAndReopeningPlaysTheWholeSlideAgain) {
  ShopFixture f;
  f.Load();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    f.shop->Shop(true);
    f.h.Frames(2);
    EXPECT_LT(f.PanelY(), 0);
    EXPECT_GT(f.PanelY(), f.HiddenY());
    EXPECT_FLOAT_EQ(f.shop->Cloud->alpha(), 0);
    f.h.Seconds(0.9);
    EXPECT_FLOAT_EQ(f.PanelY(), 0);
    EXPECT_FLOAT_EQ(f.shop->Cloud->alpha(), 1);
    EXPECT_FLOAT_EQ(f.shop->Attention->alpha(), 1);
    EXPECT_EQ(f.shop->Attention->text(), Lang::Text(Lang::ID::LANG_SHOP_BANNER));
    EXPECT_EQ(f.shop->transform()->GetSiblingIndex(), f.shop->transform()->parent()->childCount() - 1);
    f.shop->Shop(false);
    EXPECT_FALSE(f.shop->isOpened);
    EXPECT_FLOAT_EQ(f.PanelY(), f.HiddenY());
    EXPECT_FLOAT_EQ(f.shop->Cloud->alpha(), 0);
    EXPECT_FLOAT_EQ(f.shop->Attention->alpha(), 0);
    EXPECT_FALSE(f.ListShown());
  }
  f.shop->Shop(true);
  f.h.Seconds(0.2);
  f.shop->Shop(false);
  EXPECT_FLOAT_EQ(f.PanelY(), f.HiddenY());
  f.h.Frames(5);
  EXPECT_FLOAT_EQ(f.PanelY(), f.HiddenY());
}

// The bar's two toggles: one panel at a time (one toggle group), a tap on an open
// panel's button closes it, the select sound only with an opening.
TEST(ShopTest, TheBarsTogglesOpenOnePanelAtATime) {
  ShopFixture f;
  f.Load();
  f.Quiet();
  int plays = f.Plays();
  ASSERT_TRUE(f.h.Tap("UI/1_Buttons/1_Shop"));
  EXPECT_TRUE(f.shop->isOpened);
  EXPECT_EQ(f.Plays(), plays + 1);
  f.h.Seconds(1);
  ASSERT_TRUE(f.h.Tap("UI/1_Buttons/2_Option"));
  EXPECT_FALSE(f.shop->isOpened);
  EXPECT_TRUE(f.option->isOpened);
  f.h.Seconds(1);
  plays = f.Plays();
  ASSERT_TRUE(f.h.Tap("UI/1_Buttons/2_Option"));
  EXPECT_FALSE(f.option->isOpened);
  EXPECT_EQ(f.Plays(), plays);
}

}  // namespace
