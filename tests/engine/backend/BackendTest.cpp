/*
 * Checks what the Backend base class does for duties a backend does not provide: it returns an
 * empty result or does nothing, and logs once what is lacking and what happens instead.
 * BareBackend leaves all the optional duties to the base, while the headless backend is checked
 * for those it does provide. A LogCapture collects the lines in both tests.
 */
#include "engine/backend/Backend.h"

#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessBackend.h"
#include "support/LogCapture.h"

namespace {

// The three duties every backend has, and nothing else.
class BareBackend : public engine::Backend {
 public:
  double Now() override { return 0; }
  void PollEvents(std::vector<engine::InputEvent>&) override {}
  void Present(const engine::DrawList&) override {}
};

TEST(Backend, AMissingDutySaysSoOnceAndWhatHappensInstead) {
  testing_support::LogCapture log;
  BareBackend backend;
  engine::DrawList list;
  // Every duty is asked for twice, so a message logged on each call would be counted twice below.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(backend.fonts(), nullptr);
    EXPECT_EQ(backend.images(), nullptr);
    EXPECT_EQ(backend.audio(), nullptr);
    EXPECT_FALSE(backend.SaveScreenshot(list, "shot.png"));
    EXPECT_EQ(backend.PlayerDataFolder(), "");
    backend.Pace(60);
    backend.SetResolution(1080, 1920, false);
    backend.OpenURL("market://details?id=x");
  }
  // The two texts must stand in the same log line: what is lacking, and what happens instead.
  struct Case {
    const char* duty;
    const char* instead;
  } cases[] = {
      {"font measurement", "fixed metrics"},
      {"image measurement", "without their natural size"},
      {"audio device", "silent"},
      {"offscreen rendering", "shot.png is not written"},
      {"folder for the player's data", "kept in memory"},
      {"frame pacing", "back to back"},
      {"window to resize", "ignored"},
      {"link opener", "market://details?id=x is not opened"},
  };
  for (const auto& c : cases) EXPECT_EQ(log.Count({"backend: no ", c.duty, c.instead}), 1) << c.duty;
  // One line for each case and no more, so no call may log anything beyond the table.
  EXPECT_EQ(log.lines().size(), std::size(cases));
}

TEST(Backend, TheHeadlessBackendLacksOnlyAWindow) {
  testing_support::LogCapture log;
  engine::HeadlessBackend backend;
  EXPECT_NE(backend.fonts(), nullptr);
  EXPECT_NE(backend.images(), nullptr);
  EXPECT_NE(backend.audio(), nullptr);
  backend.SetResolution(1080, 1920, false);
  backend.Pace(60);
  backend.OpenURL("market://details?id=x");
  EXPECT_EQ(backend.openedUrls(), std::vector<std::string>{"market://details?id=x"});
  // Opening the link is not logged, as this backend keeps it; only resizing and pacing fall back
  // to the base.
  EXPECT_EQ(log.lines().size(), 2u);
  EXPECT_TRUE(log.Contains({"backend: no window to resize"}));
  EXPECT_TRUE(log.Contains({"backend: no frame pacing"}));
}

}  // namespace
