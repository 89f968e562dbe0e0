/*
 * Drives the visitor through the real main screen to check when it sets off, how it walks and what
 * a tap on it leads to. A `Visit` prepares the video service and the stored visit time, opens the
 * tower and then stops the idle clock. From there a test moves time with `Seconds` or
 * `MoveWallClock` and reads the visitor through the accessors. Each case builds a fresh scene,
 * since visit time and coins carry on within one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/core/WallClock.h"
#include "platform/RewardedVideoService.h"
#include "shell/Mgr_Admob.h"
#include "shell/Mgr_Idle.h"
#include "shell/Mgr_Popup.h"
#include "tower/Mgr_Building.h"
#include "tower/NPC_Ad.h"
#include "tower/TowerScene.h"

using testing_support::TowerScene;
using Mode = RewardedVideoService::Mode;
using Resources = GlobalData::UserData::Resources;

namespace {

engine::DateTime Now() { return engine::WallClock::Now(); }

// The main screen with the visitor, over a video service that loads in a second
// and plays videos of five. `lastVisit` is how long ago the visitor came, if ever.
struct Visit : TowerScene {
  // The service and the visit time must be in place before `Open`, because loading the screen
  // already runs a frame. `StopClock` has to follow, as the managers are made during `Open`. An
  // empty `lastVisit` writes no time.
  explicit Visit(int built = 2, std::optional<double> lastVisit = 3600, Mode mode = Mode::Fill) {
    RewardedVideoService::Options options;
    options.mode = mode;
    options.loadSeconds = 1;
    options.videoSeconds = 5;
    RewardedVideoService::Start(options);
    if (lastVisit) GlobalData::UserData::WriteTime(Mgr_Idle::kAdNPCTimeKey, Now().AddSeconds(-*lastVisit));
    Open(built);
    StopClock();
  }
  // Looked up anew at each call, and usable once `Open` has built the ground characters.
  NPC_Ad& visitor() const { return Mgr_Building::instance()->dic_goundchrs[0]->RequireComponent<NPC_Ad>(); }
  float x() const { return visitor().rtr->localPosition().x; }
  float turn(NPC_Ad::ROOT part) const { return visitor().dic_root[part]->localEulerAngles().y; }
  Popup_Ad& offer() const { return *Mgr_Popup::instance()->Ad; }
};

TEST(VisitorTest, ComesWhenAVideoIsReadyTenMinutesAfterTheLastVisitToATowerThatEarns) {
  struct Case {
    const char* name;
    int built;
    std::optional<double> lastVisit;
    Mode mode;
    bool walks;
  } cases[] = {
      {"an hour since the last visit", 2, 3600, Mode::Fill, true},
      {"five minutes since the last visit", 2, 300, Mode::Fill, false},
      {"no video ever ready", 2, 3600, Mode::NeverLoad, false},
      {"a tower earning nothing an hour", 1, 3600, Mode::Fill, false},
  };
  for (const auto& c : cases) {
    Visit t(c.built, c.lastVisit, c.mode);
    EXPECT_FALSE(t.visitor().isWalking()) << c.name << ": the first check finds no video yet";
    EXPECT_FLOAT_EQ(t.x(), NPC_Ad::kRestX) << c.name;
    // Long enough for the one-second load and for a later check to see its result.
    t.h.Seconds(10.2);
    EXPECT_EQ(t.visitor().isWalking(), c.walks) << c.name;
  }
}

// The walk goes left across the ground, turns and comes back; its end is the visit,
// and the next one waits ten minutes from then.
TEST(VisitorTest, WalksAcrossAndBackThenWaitsTenMinutes) {
  Visit t;
  t.h.Seconds(10.2);
  ASSERT_TRUE(t.visitor().isWalking());
  EXPECT_FLOAT_EQ(t.turn(NPC_Ad::ROOT::ANIM), 0);
  t.h.Seconds(7.5);
  EXPECT_NEAR(t.x(), 0, 60) << "half way across";
  t.h.Seconds(8);
  EXPECT_LT(t.x(), 0) << "coming back";
  // A half turn may read as 180 or -180, so the sign is dropped.
  EXPECT_FLOAT_EQ(std::abs(t.turn(NPC_Ad::ROOT::ANIM)), 180);
  EXPECT_FLOAT_EQ(std::abs(t.turn(NPC_Ad::ROOT::MSG)), 180);
  EXPECT_FLOAT_EQ(t.turn(NPC_Ad::ROOT::AD), 0) << "the offer never turns";
  t.h.Seconds(15.2);
  EXPECT_FALSE(t.visitor().isWalking());
  EXPECT_FLOAT_EQ(t.x(), NPC_Ad::kRestX);
  EXPECT_NEAR(Now().SecondsSince(Mgr_Idle::instance()->AdNPCTimer()), 0, 1.5);

  // 580 moved and 10 played make about 590 seconds, short of the 600 needed; 30 and 10 more make
  // about 630.
  t.h.backend().MoveWallClock(580);
  t.h.Seconds(10);
  EXPECT_FALSE(t.visitor().isWalking()) << "less than ten minutes since it came";
  t.h.backend().MoveWallClock(30);
  t.h.Seconds(10);
  EXPECT_TRUE(t.visitor().isWalking()) << "the same walk plays again";
  EXPECT_GT(t.x(), 0);
}

TEST(VisitorTest, ATapOffersAnHourOfIncomeAndARewardSendsTheVisitorAwayAtOnce) {
  struct Case {
    const char* name;
    bool watch;
  } cases[] = {{"watched", true}, {"declined", false}};
  for (const auto& c : cases) {
    Visit t;
    // From zero, the final balance can be compared with the reward itself.
    Resources::Coin(0);
    t.h.Seconds(16);
    ASSERT_TRUE(t.visitor().isWalking()) << c.name;
    ASSERT_TRUE(t.h.Tap("Canvas/0_Main/Tower/4_GroundChrs/0_NPC_Ad")) << c.name;
    ASSERT_TRUE(t.offer().isOpen()) << c.name;
    const BigInteger hour = Resources::GainGoldInOneHour();
    EXPECT_TRUE(t.h.Tap(c.watch ? "__Mgr_Popup/Popup_Ad/4_Yes" : "__Mgr_Popup/Popup_Ad/5_No")) << c.name;
    // Outlasts the five-second video, while a declined visitor is still on its walk.
    t.h.Seconds(5.5);
    EXPECT_EQ(TowerScene::coin(), c.watch ? hour : 0) << c.name;
    EXPECT_EQ(t.visitor().isWalking(), !c.watch) << c.name;
    if (c.watch) {
      EXPECT_FLOAT_EQ(t.x(), NPC_Ad::kRestX) << c.name;
      EXPECT_NEAR(Now().SecondsSince(Mgr_Idle::instance()->AdNPCTimer()), 0.5, 1.1)
          << c.name << ": stored in whole seconds";
    }
  }
}

}  // namespace
