/*
 * Drives the rewarded video service with a hand-fed clock and checks which events a video raises,
 * and when. Loading, showing and leaving are requests whose events come out of a later Update, so
 * the tests make a request, step the clock and then compare the recorded events. Each scenario
 * starts the service anew with a one second load and a five second video, and the times in the
 * steps are derived from those two numbers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/RewardedVideoService.h"

namespace {

using Mode = RewardedVideoService::Mode;

// A video with every event written down as it arrives.
struct Watched {
  std::shared_ptr<RewardedAd> ad;
  std::vector<std::string> events;
  // Declared last and so destroyed first, while the events and the ad that the handlers reach are
  // still there.
  std::vector<engine::Subscription> subs;

  // The handlers capture this, so a Watched has to stay where it was built; a copy would leave
  // them writing to the first object.
  explicit Watched(std::shared_ptr<RewardedAd> video) : ad(std::move(video)) {
    subs.push_back(ad->OnAdLoaded.Subscribe([this] { events.push_back("loaded"); }));
    subs.push_back(ad->OnAdFailedToLoad.Subscribe([this](const auto&) { events.push_back("failed to load"); }));
    subs.push_back(ad->OnAdFailedToShow.Subscribe([this](const auto&) { events.push_back("failed to show"); }));
    subs.push_back(ad->OnAdOpening.Subscribe([this] { events.push_back("opening"); }));
    subs.push_back(ad->OnAdClosed.Subscribe([this] { events.push_back("closed"); }));
    subs.push_back(ad->OnUserEarnedReward.Subscribe([this](const auto&) { events.push_back("reward"); }));
  }
};

RewardedVideoService& Fresh(Mode mode = Mode::Fill) {
  RewardedVideoService::Options options;
  options.mode = mode;
  options.loadSeconds = 1;
  options.videoSeconds = 5;
  return RewardedVideoService::Start(options);
}

// Runs the service from `from` to `to` seconds in steps of a frame.
void Step(RewardedVideoService& service, double from, double to) {
  // Update takes the absolute time, not a frame's length, so successive calls must move forward.
  // The small margin keeps rounding in t from dropping the last step, and equal bounds give
  // exactly one update.
  for (double t = from; t <= to + 1e-9; t += 1.0 / 60) service.Update(t);
}

TEST(RewardedVideoServiceTest, ALoadAnswersAMomentLaterFromTheUpdate) {
  struct Case {
    const char* name;
    Mode mode;
    std::string adUnit;
    std::vector<std::string> events;
    bool loaded;
  } cases[] = {
      {"a video to show", Mode::Fill, "unit", {"loaded"}, true},
      {"no video to show", Mode::FailLoad, "unit", {"failed to load"}, false},
      {"videos that will not play load", Mode::FailShow, "unit", {"loaded"}, true},
      {"a service that never answers", Mode::NeverLoad, "unit", {}, false},
      {"no ad unit", Mode::Fill, "", {"failed to load"}, false},
  };
  for (const auto& c : cases) {
    RewardedVideoService& service = Fresh(c.mode);
    Watched w(service.Create(c.adUnit));
    w.ad->LoadAd({});
    EXPECT_TRUE(w.events.empty()) << c.name << ": nothing inside the call";
    Step(service, 0, 0.9);
    EXPECT_TRUE(w.events.empty()) << c.name << ": nothing before the moment";
    // Running on to 120 seconds shows that an answer is not repeated and that the silent mode
    // stays silent.
    Step(service, 1.0, 120);
    EXPECT_EQ(w.events, c.events) << c.name;
    EXPECT_EQ(w.ad->IsLoaded(), c.loaded) << c.name;
    // A request without an ad unit is counted too, and the count begins again with each start.
    EXPECT_EQ(service.loadRequests(), 1) << c.name;
  }
}

TEST(RewardedVideoServiceTest, AShownVideoOpensPlaysOutPaysAndClosesWhenLeft) {
  RewardedVideoService& service = Fresh();
  Watched w(service.Create("unit"));
  w.ad->LoadAd({});
  Step(service, 0, 1.1);
  w.ad->Show();
  EXPECT_EQ(w.events, (std::vector<std::string>{"loaded"})) << "opening comes later, not inside Show";
  EXPECT_FALSE(service.Playing());
  // This single update opens the video, so playing time counts from 1.2 and not from the call to
  // Show.
  Step(service, 1.2, 1.2);
  EXPECT_EQ(w.events.back(), "opening");
  EXPECT_FALSE(w.ad->IsLoaded()) << "a video is shown once";
  ASSERT_TRUE(service.Playing());
  Step(service, 1.25, 4);
  // 4.0 - 1.2 = 2.8; the tolerance is a little more than one frame of 1/60 s.
  EXPECT_NEAR(service.Playing()->elapsed, 2.8, 0.02);
  EXPECT_FALSE(service.Playing()->rewarded);
  // The reward falls due at 1.2 + 5 = 6.2, inside this run. By 6.3 the clock alone would give
  // about 5.1 seconds, but elapsed stops at 5.
  Step(service, 4.02, 6.3);
  EXPECT_EQ(w.events.back(), "reward");
  EXPECT_TRUE(service.Playing()->rewarded);
  EXPECT_DOUBLE_EQ(service.Playing()->elapsed, 5) << "a played-out video holds its last frame";
  service.LeaveVideo();
  EXPECT_FALSE(service.Playing()) << "the video leaves the screen at once";
  EXPECT_EQ(w.events.back(), "reward") << "closed comes at the next update";
  Step(service, 6.4, 6.4);
  EXPECT_EQ(w.events, (std::vector<std::string>{"loaded", "opening", "reward", "closed"}));
}

TEST(RewardedVideoServiceTest, LeavingBeforeTheEndPaysNothing) {
  RewardedVideoService& service = Fresh();
  Watched w(service.Create("unit"));
  w.ad->LoadAd({});
  Step(service, 0, 1.1);
  w.ad->Show();
  Step(service, 1.2, 6.1);  // the reward is due at 6.2
  service.LeaveVideo();
  // Goes well past 6.2 to show that leaving cancels the reward instead of delaying it.
  Step(service, 6.2, 10);
  EXPECT_EQ(w.events, (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST(RewardedVideoServiceTest, AFailedShowKeepsTheVideoLoaded) {
  RewardedVideoService& service = Fresh(Mode::FailShow);
  Watched w(service.Create("unit"));
  w.ad->LoadAd({});
  Step(service, 0, 1.1);
  w.ad->Show();
  Step(service, 1.2, 1.2);
  EXPECT_EQ(w.events.back(), "failed to show");
  EXPECT_TRUE(w.ad->IsLoaded());
  EXPECT_FALSE(service.Playing());
  service.mode(Mode::Fill);
  // No second LoadAd comes before this call: the failed attempt did not use the video up.
  w.ad->Show();
  Step(service, 1.3, 1.3);
  EXPECT_EQ(w.events.back(), "opening") << "the same video shows once the service can";
}

TEST(RewardedVideoServiceTest, AShowThatCannotBeMadeFailsLater) {
  struct Case {
    const char* name;
    bool load, showFirst;
  } cases[] = {{"not loaded yet", false, false}, {"another video on screen", true, true}};
  for (const auto& c : cases) {
    RewardedVideoService& service = Fresh();
    Watched first(service.Create("unit")), second(service.Create("unit"));
    first.ad->LoadAd({});
    if (c.load) second.ad->LoadAd({});
    Step(service, 0, 1.1);
    if (c.showFirst) first.ad->Show();
    // Puts the first video on screen before the second one asks, which is what makes the second
    // request fail.
    Step(service, 1.2, 1.2);
    second.ad->Show();
    // The second video may already have recorded its load, so only a failure reported inside Show
    // is ruled out.
    EXPECT_TRUE(second.events.empty() || second.events.back() != "failed to show") << c.name;
    Step(service, 1.3, 1.3);
    ASSERT_FALSE(second.events.empty()) << c.name;
    EXPECT_EQ(second.events.back(), "failed to show") << c.name;
    EXPECT_EQ(second.ad->IsLoaded(), c.load) << c.name;
  }
}

// The gateway drops the video whose close it is handling and makes the next one.
TEST(RewardedVideoServiceTest, AHandlerMayDropItsVideoAndMakeTheNext) {
  RewardedVideoService& service = Fresh();
  auto ad = service.Create("unit");
  std::shared_ptr<RewardedAd> next;
  // The handler releases the test's only reference to the ad while that ad's own event is running,
  // so the service must cope with the video going away during the call.
  auto closed = ad->OnAdClosed.Subscribe([&] {
    ad.reset();
    next = service.Create("unit");
    next->LoadAd({});
  });
  ad->LoadAd({});
  Step(service, 0, 1.1);
  ad->Show();
  Step(service, 1.2, 1.5);
  service.LeaveVideo();
  Step(service, 1.6, 1.6);
  ASSERT_TRUE(next);
  EXPECT_FALSE(ad);
  // The new load is requested during the update at 1.6 and takes one second, so 2.8 is late enough
  // for it.
  Step(service, 1.7, 2.8);
  EXPECT_TRUE(next->IsLoaded());
}

}  // namespace
