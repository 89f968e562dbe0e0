/*
 * Drives the rewarded-video gateway against a simulated service, moving time forward through the
 * harness and recording each readiness announcement in heard. The tests follow a video through
 * loading, showing, paying or leaving, and reloading, then cover shows and loads that fail. Each
 * Gateway starts the service with its own options before it first asks for the manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "platform/RewardedVideoService.h"
#include "shell/Mgr_Admob.h"
#include "shell/Mgr_Audio.h"
#include "shell/Mgr_BackButton.h"
#include "support/Harness.h"

using testing_support::Harness;
using Mode = RewardedVideoService::Mode;

namespace {

// The gateway over a service that loads in a second and plays videos of five.
struct Gateway {
  explicit Gateway(Mode mode = Mode::Fill, double loadSeconds = 1) {
    RewardedVideoService::Options options;
    options.mode = mode;
    options.loadSeconds = loadSeconds;
    options.videoSeconds = 5;
    RewardedVideoService::Start(options);
    admob = Mgr_Admob::instance();
    // The callback captures this, so a Gateway has to stay at one address while subscribed. It
    // subscribes before any frame runs and so hears the first load.
    loaded = admob->OnAdLoaded.Subscribe([this](bool isloaded) { heard.push_back(isloaded ? "ready" : "not ready"); });
  }
  RewardedVideoService& service() { return RewardedVideoService::Instance(); }
  // A layer that has not been made yet counts as hidden.
  bool layerShown() const { return admob->layer && admob->layer->isShown(); }

  // Declared first, so the engine is up before the constructor body runs and is torn down after
  // the subscription, which is declared last.
  Harness h{Harness::GameAssets()};
  Mgr_Admob* admob = nullptr;
  std::vector<std::string> heard;
  engine::Subscription loaded;
};

TEST(MgrAdmobTest, LoadsAVideoOnItsFirstFrameAndSaysWhenItIsReady) {
  Gateway g;
  EXPECT_FALSE(g.admob->isLoaded());
  g.h.Seconds(0.9);
  EXPECT_FALSE(g.admob->isLoaded());
  EXPECT_TRUE(g.heard.empty());
  // 0.9 + 0.3 = 1.2 s, just past the one second load.
  g.h.Seconds(0.3);
  EXPECT_TRUE(g.admob->isLoaded());
  EXPECT_EQ(g.heard, (std::vector<std::string>{"ready"}));
  EXPECT_EQ(g.admob->videoID, TOWERPOP_AD_UNIT_ID);
}

TEST(MgrAdmobTest, TheWholeRewardPathRunsInOrder) {
  Gateway g;
  int rewards = 0;
  // Asked for before any video has loaded: the request is held and the video starts by itself once
  // the load ends.
  g.admob->Show([&] {
    ++rewards;
    g.heard.push_back("reward");
  });
  g.h.Frames(2);
  EXPECT_FALSE(g.layerShown()) << "the request waits for a video";
  g.h.Seconds(1.2);
  // Weak, so that the test does not keep the video alive and can see the gateway release it after
  // closing.
  std::weak_ptr<RewardedAd> shown = g.admob->videoAd;
  EXPECT_TRUE(g.layerShown());
  auto* tune = g.admob->layer->GetComponent<engine::AudioSource>();
  ASSERT_NE(tune, nullptr);
  EXPECT_TRUE(tune->isPlaying());
  engine::AudioSource* music = Mgr_Audio::instance()->bgm->audio();
  EXPECT_FLOAT_EQ(music->volume(), 0) << "the game's music keeps quiet under the video";
  // The video being shown no longer counts as available, hence "not ready" straight after "ready".
  EXPECT_EQ(g.heard, (std::vector<std::string>{"ready", "not ready"}));
  g.h.Seconds(5.1);
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(g.layerShown()) << "the played-out video waits for the player to leave";
  ASSERT_TRUE(g.h.Tap("__Mgr_Admob/AdVideo/3_Close"));
  g.h.Frames(2);
  EXPECT_FALSE(g.layerShown());
  EXPECT_FALSE(tune->isPlaying());
  EXPECT_FLOAT_EQ(music->volume(), 1);
  EXPECT_EQ(g.heard, (std::vector<std::string>{"ready", "not ready", "reward", "not ready"}));
  EXPECT_TRUE(shown.expired()) << "the closed video is let go once its frame is over";
  EXPECT_FALSE(g.admob->isLoaded()) << "a new video is loading";
  g.h.Seconds(1.1);
  EXPECT_TRUE(g.admob->isLoaded());
  EXPECT_EQ(g.heard.back(), "ready");
  EXPECT_EQ(rewards, 1);
}

TEST(MgrAdmobTest, LeavingAVideoBeforeItsEndPaysNothing) {
  struct Case {
    const char* name;
    bool backKey;
  } cases[] = {{"the close button", false}, {"the back key", true}};
  for (const auto& c : cases) {
    Gateway g;
    int backKeys = 0;
    auto back = Mgr_BackButton::instance()->OnBackButton.Subscribe([&](int) { ++backKeys; });
    int rewards = 0;
    g.h.Seconds(1.2);
    g.admob->Show([&] { ++rewards; });
    // Two seconds into a five second video, so it is left well before the reward is due.
    g.h.Seconds(2);
    ASSERT_TRUE(g.layerShown()) << c.name;
    if (c.backKey) {
      g.h.BackKey();
      g.h.Frames(1);
    } else {
      ASSERT_TRUE(g.h.Tap("__Mgr_Admob/AdVideo/3_Close")) << c.name;
    }
    // Longer than the three seconds the video had left, so a late reward would be caught, and long
    // enough for the next video to load.
    g.h.Seconds(6);
    EXPECT_EQ(rewards, 0) << c.name;
    EXPECT_FALSE(g.layerShown()) << c.name;
    EXPECT_EQ(backKeys, 0) << c.name << ": the back key belongs to the video while it shows";
    EXPECT_TRUE(g.admob->isLoaded()) << c.name << ": the next video is ready";
  }
}

TEST(MgrAdmobTest, AFailedShowKeepsTheSameVideo) {
  Gateway g(Mode::FailShow);
  g.h.Seconds(1.2);
  RewardedAd* before = g.admob->videoAd.get();
  int rewards = 0;
  g.admob->Show([&] { ++rewards; });
  g.h.Frames(3);
  EXPECT_EQ(g.heard, (std::vector<std::string>{"ready", "not ready"}));
  EXPECT_EQ(g.admob->videoAd.get(), before);
  EXPECT_TRUE(g.admob->isLoaded());
  EXPECT_FALSE(g.layerShown());
  EXPECT_EQ(rewards, 0);
}

// Loads that keep failing are retried after 1, 2, 4 ... seconds, at most a minute
// apart; a video that loads starts the count again.
TEST(MgrAdmobTest, AFailedLoadIsRetriedAfterAGrowingWait) {
  Gateway g(Mode::FailLoad, 0.5);
  struct Check {
    double at;  // seconds since the gateway's first frame
    int loads;
  } checks[] = {{0.4, 1}, {1.4, 1}, {1.7, 2}, {3.9, 2}, {4.2, 3}, {8.4, 3}, {8.7, 4}};
  double now = 0;
  for (const auto& c : checks) {
    g.h.Seconds(c.at - now);
    now = c.at;
    EXPECT_EQ(g.service().loadRequests(), c.loads) << "at " << c.at << " s";
  }
  // The waits from 1 to 32 s add up to 63 s, so 200 s is ample to reach the longest wait.
  g.h.Seconds(200);
  EXPECT_DOUBLE_EQ(g.admob->retryDelay(), Mgr_Admob::kMaxRetrySeconds);
  const int loads = g.service().loadRequests();
  g.h.Seconds(59);
  EXPECT_LE(g.service().loadRequests(), loads + 1) << "never two tries within a minute";
  g.service().mode(Mode::Fill);
  // Covers a full minute of waiting plus the 0.5 s load, wherever in the wait the mode was
  // switched.
  g.h.Seconds(62);
  EXPECT_TRUE(g.admob->isLoaded());
  EXPECT_DOUBLE_EQ(g.admob->retryDelay(), Mgr_Admob::kFirstRetrySeconds);
}

}  // namespace
