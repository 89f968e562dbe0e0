/*
 * Opens the ad offer popup and checks its texts, its buttons, the shared stack count and the close
 * sound. The watch button follows the gateway's OnAdLoaded event while the offer is open; some
 * tests raise that event by hand, and the last lets the simulated service finish a load. Taps go
 * through the harness by object path, so they also exercise the button wiring.
 */
#include <gtest/gtest.h>

#include "data/GlobalData.h"
#include "data/Util.h"
#include "platform/RewardedVideoService.h"
#include "shell/Mgr_Admob.h"
#include "shell/Mgr_Popup.h"
#include "support/Harness.h"

using testing_support::Harness;
using Lang = GlobalData::LanguageTable;

namespace {

// A fresh video service each: the gateway makes its first video when an offer opens.
struct OfferFixture {
  // The body runs after the members below are initialised, so the popup already exists when the
  // service starts. That order works because the gateway is first needed when an offer opens.
  OfferFixture() { RewardedVideoService::Start({}); }
  Harness h{Harness::GameAssets()};
  Mgr_Popup* popup = Mgr_Popup::instance();
  // Read through popup, which needs the harness, so these three members must keep their order.
  Popup_Ad* ad = popup->Ad.get();

  void OpenOffline(const BigInteger& gold) { ad->Open(Popup_Ad::TYPE::OFFLINE_IDLE, gold, {}); }
  // False also when a parent is hidden, so these helpers report what is really on screen and not
  // just the part's own flag.
  bool shows(Popup_Ad::ROOT part) const { return ad->dic_root[part]->activeInHierarchy(); }
  bool yesShows(Popup_Ad::BTN_YES label) const { return ad->dic_Yes[static_cast<int>(label)]->activeInHierarchy(); }
  bool noShows(Popup_Ad::BTN_NO label) const { return ad->dic_No[static_cast<int>(label)]->activeInHierarchy(); }
};

TEST(PopupAdTest, TheTemplateIsMadeOnceAboveTheDimmedBackgroundAndStartsClosed) {
  OfferFixture f;
  ASSERT_NE(f.ad, nullptr);
  EXPECT_EQ(f.ad->gameObject()->parent(), f.popup->gameObject());
  EXPECT_GT(f.ad->gameObject()->GetSiblingIndex(), f.popup->Background->gameObject()->GetSiblingIndex());
  // Walks the enumerators as consecutive numbers; a part added after AD_LOADING would not be
  // covered.
  for (int part = Popup_Ad::BACKGROUND; part <= Popup_Ad::AD_LOADING; ++part)
    EXPECT_FALSE(f.shows(static_cast<Popup_Ad::ROOT>(part))) << "part " << part;
}

TEST(PopupAdTest, TheOfflineOfferShowsTheGoldAndItsIdleButtons) {
  OfferFixture f;
  f.OpenOffline(1234567);
  EXPECT_EQ(f.popup->PopupStack(), 1);
  EXPECT_TRUE(f.popup->Background->gameObject()->activeSelf());
  EXPECT_EQ(f.ad->Coin->text(), Util::numberFormat(1234567));
  EXPECT_EQ(f.ad->Msg->text(), Lang::Text(Lang::ID::LANG_OFFLINE_GOLD));
  EXPECT_EQ(f.ad->txt_No_Idle->text(), Lang::Text(Lang::ID::LANG_BTN_CLOSE));
  EXPECT_TRUE(f.yesShows(Popup_Ad::BTN_YES::IDLE));
  EXPECT_FALSE(f.yesShows(Popup_Ad::BTN_YES::NPC));
  EXPECT_TRUE(f.noShows(Popup_Ad::BTN_NO::IDLE));
  EXPECT_FALSE(f.noShows(Popup_Ad::BTN_NO::NPC));
}

TEST(PopupAdTest, TheWatchButtonIsGreyedUntilAVideoIsReady) {
  OfferFixture f;
  f.OpenOffline(500);
  // Guards the premise: without a loaded video the button must start at half alpha and not
  // interactable.
  ASSERT_FALSE(Mgr_Admob::instance()->isLoaded());
  EXPECT_FLOAT_EQ(f.ad->Group_Yes->alpha(), 0.5f);
  EXPECT_FALSE(f.ad->Group_Yes->interactable());
  EXPECT_TRUE(f.shows(Popup_Ad::AD_LOADING));
  f.h.Frames(1);
  f.h.Tap("__Mgr_Popup/Popup_Ad/4_Yes");
  EXPECT_EQ(f.popup->PopupStack(), 1) << "a greyed button does nothing";
  // Raised by hand, so the button is tested without waiting for a real load.
  Mgr_Admob::instance()->OnAdLoaded.Raise(true);
  EXPECT_FLOAT_EQ(f.ad->Group_Yes->alpha(), 1);
  EXPECT_TRUE(f.ad->Group_Yes->interactable());
  EXPECT_FALSE(f.shows(Popup_Ad::AD_LOADING));
  Mgr_Admob::instance()->OnAdLoaded.Raise(false);
  EXPECT_TRUE(f.shows(Popup_Ad::AD_LOADING));
}

TEST(PopupAdTest, CloseKeepsTheGoldAndStopsFollowingTheGateway) {
  OfferFixture f;
  GlobalData::UserData::Resources::Coin(700);
  f.OpenOffline(700);
  f.h.Frames(1);
  // Other sounds may have played already, so the tap is measured as a difference of exactly one.
  int before = f.h.backend().headlessAudio().playCount();
  f.h.Tap("__Mgr_Popup/Popup_Ad/5_No");
  EXPECT_EQ(f.h.backend().headlessAudio().playCount(), before + 1);
  EXPECT_EQ(f.popup->PopupStack(), 0);
  EXPECT_FALSE(f.popup->Background->gameObject()->activeSelf());
  EXPECT_FALSE(f.shows(Popup_Ad::MSG));
  EXPECT_EQ(GlobalData::UserData::Resources::Coin(), 700);
  Mgr_Admob::instance()->OnAdLoaded.Raise(true);
  // 0.5 is left over from opening without a video; a popup still subscribed would have set it to
  // 1.
  EXPECT_FLOAT_EQ(f.ad->Group_Yes->alpha(), 0.5f) << "a closed offer no longer listens";
}

TEST(PopupAdTest, OpeningAnOpenOfferRefillsItAndCountsItOnce) {
  OfferFixture f;
  f.OpenOffline(500);
  // Opened again without closing. If this counted twice, the stack would be 2 and the single close
  // below would leave 1, with the scene still dimmed.
  f.ad->Open(Popup_Ad::TYPE::AD_NPC, 0, {});
  EXPECT_EQ(f.popup->PopupStack(), 1);
  EXPECT_TRUE(f.yesShows(Popup_Ad::BTN_YES::NPC));
  EXPECT_FALSE(f.yesShows(Popup_Ad::BTN_YES::IDLE));
  EXPECT_EQ(f.ad->Msg->text(), Lang::Text(Lang::ID::LANG_ADD_GOLD));
  f.h.Frames(1);
  f.h.Tap("__Mgr_Popup/Popup_Ad/5_No");
  EXPECT_EQ(f.popup->PopupStack(), 0);
  EXPECT_FALSE(f.popup->Background->gameObject()->activeSelf());
}

TEST(PopupAdTest, TheWatchButtonTurnsUsableWhenTheVideoLoads) {
  OfferFixture f;
  f.OpenOffline(500);
  ASSERT_FALSE(f.ad->Group_Yes->interactable());
  // Uses the service's own load time plus a 0.1 s margin, so the test holds if the default
  // changes.
  f.h.Seconds(RewardedVideoService::Instance().options().loadSeconds + 0.1);
  EXPECT_TRUE(Mgr_Admob::instance()->isLoaded());
  EXPECT_TRUE(f.ad->Group_Yes->interactable());
  EXPECT_FLOAT_EQ(f.ad->Group_Yes->alpha(), 1);
  EXPECT_FALSE(f.shows(Popup_Ad::AD_LOADING));
}

}  // namespace
