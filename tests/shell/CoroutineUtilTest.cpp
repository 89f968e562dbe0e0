/*
 * Runs the wait helpers as coroutines on a bare component and checks when they finish. Frame waits
 * record the frame number in a callback; the timed wait sets a flag after its co_await.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "shell/CoroutineUtil.h"
#include "support/Harness.h"

using testing_support::Harness;

namespace {

class Host : public engine::Component {};

struct FrameCase {
  int frames;
  // Frames count from 0, so a wait of 1 ends in frame 0 and a wait of 3 in frame 2.
  std::int64_t endsInFrame;  // -1: ends at once, inside the starting call
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.frames << " frames"; }

class FrameWaitTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameWaitTest, EndsAtTheEndOfTheNthFrame) {
  Harness h;
  auto* host = engine::GameObject::Create("h")->AddComponent<Host>();
  // Neither a frame number nor -1, so a callback that never runs fails the comparison.
  std::int64_t endedIn = -2;
  bool insideStart = true;
  host->StartCoroutine(
      CoroutineUtil::WaitOnBegin(GetParam().frames, [&] { endedIn = insideStart ? -1 : engine::Time::frameCount(); }));
  insideStart = false;
  h.Frames(5);
  EXPECT_EQ(endedIn, GetParam().endsInFrame);
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameWaitTest,
                         ::testing::Values(FrameCase{0, -1}, FrameCase{-3, -1}, FrameCase{1, 0}, FrameCase{3, 2}),
                         [](const auto& info) {
                           int n = info.param.frames;
                           return (n < 0 ? "Minus" + std::to_string(-n) : std::to_string(n)) + "Frames";
                         });

TEST(CoroutineUtilTest, RealTimeWaitIgnoresTheTimeScale) {
  Harness h;
  engine::Time::timeScale(0);
  auto* host = engine::GameObject::Create("h")->AddComponent<Host>();
  bool done = false;
  // The flag comes in as a parameter because captures would die with the temporary lambda while
  // the coroutine is still suspended.
  host->StartCoroutine([](bool* flag) -> engine::Routine {
    co_await CoroutineUtil::Wait(0.5f);
    *flag = true;
  }(&done));
  h.Seconds(0.5);
  EXPECT_TRUE(done);
}

}  // namespace
