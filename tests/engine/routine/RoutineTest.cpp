/*
 * Runs coroutines on a component and checks in which frame, and at which point of it, they resume.
 * Runner writes the marks of its routines and its own LateUpdate calls into one list, so their
 * order within a frame can be compared directly. Some tests use the Harness, others an Application
 * with a frame time of their own, where the number of fixed steps per frame matters. Either one
 * must exist before a runner is created and its routine started.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Time.h"
#include "engine/routine/WaitForEndOfFrame.h"
#include "engine/routine/WaitForFixedUpdate.h"
#include "engine/routine/WaitForNextFrame.h"
#include "engine/routine/WaitForSeconds.h"
#include "engine/routine/WaitForSecondsRealtime.h"
#include "engine/routine/WaitUntil.h"
#include "support/Harness.h"

using testing_support::Harness;

namespace {

// Records which frame (and phase, via LateUpdate) each step of a routine ran in.
class Runner : public engine::Component {
 public:
  // Routine marks and LateUpdate marks share this list; its order is what the wait tests compare.
  std::vector<std::string> steps;
  // Gives entries such as "a@0": the mark, then the frame it was made in.
  void Mark(const std::string& what) { steps.push_back(what + "@" + std::to_string(engine::Time::frameCount())); }

 protected:
  // Splits each frame in two: marks before "late@0" ran ahead of LateUpdate in frame 0, marks
  // after it ran later.
  void LateUpdate() override { steps.push_back("late@" + std::to_string(engine::Time::frameCount())); }
};

Runner* MakeRunner() { return engine::GameObject::Create("r")->AddComponent<Runner>(); }

// With wait false the body never suspends and finishes inside the caller's co_await; with true it
// gives up control once.
engine::Routine Nested(Runner* r, bool wait) {
  r->Mark("nested");
  if (wait) co_await engine::WaitForNextFrame{};
  r->Mark("nested-end");
}

struct WaitCase {
  const char* name;
  // The runner comes in as a parameter, which the coroutine copies into its own frame. Captures
  // would stay in the lambda object and not be kept alive by the routine.
  std::function<engine::Routine(Runner*)> routine;
  std::vector<std::string> expected;  // over frames 0 and 1 (LateUpdate marks each frame)
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class RoutineWaitTest : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesAtTheRightPoint) {
  Harness h;
  Runner* r = MakeRunner();
  // Runs the body up to its first real wait before any frame has passed, so such marks already
  // carry frame 0.
  r->StartCoroutine(GetParam().routine(r));
  h.Frames(2);
  EXPECT_EQ(r->steps, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Waits, RoutineWaitTest,
                         ::testing::Values(WaitCase{"FirstStepRunsAtOnce",
                                                    [](Runner* r) -> engine::Routine {
                                                      r->Mark("a");
                                                      co_return;
                                                    },
                                                    {"a@0", "late@0", "late@1"}},
                                           WaitCase{"NextFrameResumesAfterTheNextUpdate",
                                                    [](Runner* r) -> engine::Routine {
                                                      r->Mark("a");
                                                      // The routine began before the first frame, so the
                                                      // next frame is frame 0 itself: "b" lands there,
                                                      // ahead of LateUpdate.
                                                      co_await engine::WaitForNextFrame{};
                                                      r->Mark("b");
                                                    },
                                                    {"a@0", "b@0", "late@0", "late@1"}},
                                           WaitCase{"EndOfFrameResumesAfterRendering",
                                                    [](Runner* r) -> engine::Routine {
                                                      // Resumes behind LateUpdate of the same frame. The
                                                      // second wait, begun at the end of frame 0, must not
                                                      // be met by that same end, so it resumes at the end
                                                      // of frame 1.
                                                      co_await engine::WaitForEndOfFrame{};
                                                      r->Mark("eof");
                                                      co_await engine::WaitForEndOfFrame{};
                                                      r->Mark("eof2");
                                                    },
                                                    {"late@0", "eof@0", "late@1", "eof2@1"}},
                                           WaitCase{"NestedRoutineWithoutWaitCostsNoFrame",
                                                    [](Runner* r) -> engine::Routine {
                                                      // All three marks are made before frame 0 runs, as
                                                      // nothing here suspends.
                                                      co_await Nested(r, false);
                                                      r->Mark("after");
                                                    },
                                                    {"nested@0", "nested-end@0", "after@0", "late@0", "late@1"}},
                                           WaitCase{"NestedRoutineThatWaitsResumesItsCaller",
                                                    [](Runner* r) -> engine::Routine {
                                                      // The caller goes on in the same frame in which the
                                                      // nested routine ends; handing control back costs no
                                                      // extra frame.
                                                      co_await Nested(r, true);
                                                      r->Mark("after");
                                                    },
                                                    {"nested@0", "nested-end@0", "after@0", "late@0", "late@1"}},
                                           WaitCase{"ZeroSecondsEndsAtOnce",
                                                    [](Runner* r) -> engine::Routine {
                                                      co_await engine::WaitForSeconds(0);
                                                      r->Mark("a");
                                                    },
                                                    {"a@0", "late@0", "late@1"}},
                                           WaitCase{"UntilChecksInLaterFrames",
                                                    [](Runner* r) -> engine::Routine {
                                                      // The condition is false at the start, in frame 0,
                                                      // and holds once frame 1 begins, so "a" comes before
                                                      // that frame's LateUpdate.
                                                      co_await engine::WaitUntil(
                                                          [] { return engine::Time::frameCount() >= 1; });
                                                      r->Mark("a");
                                                    },
                                                    {"late@0", "a@1", "late@1"}}),
                         [](const auto& info) { return info.param.name; });

TEST(RoutineTest, SecondsWaitsFollowScaledAndRealTime) {
  Harness h;
  Runner* r = MakeRunner();
  engine::Time::timeScale(0.5f);
  // This lambda is a temporary that is gone after the statement, while the routine lives on for
  // many frames. It must therefore take what it needs as parameters and capture nothing.
  r->StartCoroutine([](Runner* self) -> engine::Routine {
    co_await engine::WaitForSeconds(1.0);
    self->Mark("scaled");
  }(r));
  r->StartCoroutine([](Runner* self) -> engine::Routine {
    co_await engine::WaitForSecondsRealtime(1.0);
    self->Mark("real");
  }(r));
  // Two seconds of 60 frames, the time the scaled wait needs at half speed, and two frames to
  // spare.
  h.Frames(2 * 60 + 2);
  std::vector<std::string> marks;
  // rfind with position 0 matches only at the start, so this drops the LateUpdate entries and
  // keeps the routine marks.
  for (auto& s : r->steps)
    if (s.rfind("late", 0) != 0) marks.push_back(s);
  // Frames 0..59 make one real second; at half speed, two are needed.
  ASSERT_EQ(marks.size(), 2u);
  // The real-time wait was started second but ends first, since the time scale does not touch it.
  EXPECT_EQ(marks[0], "real@59");
  EXPECT_EQ(marks[1], "scaled@119");
}

TEST(RoutineTest, DeactivationEndsRoutinesAndReactivationDoesNotResumeThem) {
  Harness h;
  Runner* r = MakeRunner();
  int resumed = 0;
  r->StartCoroutine([](int* count) -> engine::Routine {
    for (;;) {
      co_await engine::WaitForNextFrame{};
      ++*count;
    }
  }(&resumed));
  h.Frames(3);
  // One resume per frame, the first already in frame 0.
  EXPECT_EQ(resumed, 3);
  // Switching off and on again with no frame between must be enough to end the routine.
  r->gameObject()->SetActive(false);
  r->gameObject()->SetActive(true);
  h.Frames(3);
  EXPECT_EQ(resumed, 3);
  // The routine is gone from the scheduler, not merely left waiting.
  EXPECT_EQ(h.world().routines().count(), 0u);
}

TEST(RoutineTest, StartingOnAnInactiveObjectIsRefusedAndLogged) {
  Harness h;
  Runner* r = MakeRunner();
  r->gameObject()->SetActive(false);
  bool ran = false;
  auto id = r->StartCoroutine([](bool* flag) -> engine::Routine {
    *flag = true;
    co_return;
  }(&ran));
  // The refusal is an id that tests false, and the body has not run even up to a first wait.
  EXPECT_FALSE(id);
  EXPECT_FALSE(ran);
  EXPECT_TRUE(h.LogContains("inactive"));
}

TEST(RoutineTest, ARoutineMayStopItselfAndAnExceptionEndsItWithALogLine) {
  Harness h;
  Runner* r = MakeRunner();
  int after = 0;
  r->StartCoroutine([](Runner* self, int* count) -> engine::Routine {
    co_await engine::WaitForNextFrame{};
    // The call returns into the body it has just stopped, which still runs to its next co_await.
    // It is not resumed from there, so the counter stays at 0.
    self->StopAllCoroutines();
    co_await engine::WaitForNextFrame{};
    ++*count;
  }(r, &after));
  // A second object under its own name, because the log line must tell whose routine failed.
  Runner* other = engine::GameObject::Create("other")->AddComponent<Runner>();
  other->StartCoroutine([]() -> engine::Routine {
    co_await engine::WaitForNextFrame{};
    // The exception must not travel out of the frame loop: the four frames below still run to
    // their end.
    throw std::runtime_error("bad step");
  }());
  h.Frames(4);
  EXPECT_EQ(after, 0);
  EXPECT_TRUE(h.LogContains("other: routine: bad step"));
}

struct FixedCase {
  double frameTime;
  int frames;
  int expectedSteps;
};

void PrintTo(const FixedCase& c, std::ostream* os) {
  *os << c.frames << " frames of " << c.frameTime * 1000 << " ms: " << c.expectedSteps << " steps";
}

class FixedStepTest : public ::testing::TestWithParam<FixedCase> {};

class FixedCounter : public engine::Component {
 public:
  int steps = 0;

 protected:
  void FixedUpdate() override { ++steps; }
};

// Steps are the total time divided by the fixed delta of 0.02 s, rounded down, with the rest of
// each frame carried over. Three frames of 0.05 s make 0.15 s and 7 steps, where dropping the rest
// would give 6. 61 frames of 1/60 s make about 1.017 s and 50 steps. Two stalls of 2 s count as
// 2/3 s and give 33.
TEST_P(FixedStepTest, RunsOneStepPerFixedDeltaOfScaledTime) {
  // A backend built by hand, since the frame time is what varies here.
  auto backend = std::make_unique<engine::HeadlessBackend>(GetParam().frameTime);
  engine::Application app(std::move(backend), {});
  auto* c = engine::GameObject::Create("f")->AddComponent<FixedCounter>();
  for (int i = 0; i < GetParam().frames; ++i) app.RunFrame();
  EXPECT_EQ(c->steps, GetParam().expectedSteps);
}

// Every frame lasts its frame time; a stall longer than 1/3 s counts as 1/3 s.
INSTANTIATE_TEST_SUITE_P(Steps, FixedStepTest,
                         ::testing::Values(FixedCase{1.0 / 60, 61, 50}, FixedCase{0.02, 11, 11}, FixedCase{0.05, 3, 7},
                                           FixedCase{2.0, 2, 33}),
                         [](const auto& info) {
                           // The cast cuts the fraction, as a test name may not hold a dot: 1/60 s
                           // becomes "Frame16ms". Two cases whose times round down to the same
                           // millisecond would clash.
                           return "Frame" + std::to_string(static_cast<int>(info.param.frameTime * 1000)) + "ms";
                         });

TEST(RoutineTest, FixedStepWaitsResumeAfterFixedUpdate) {
  // 0.04 s is twice the fixed delta, so a routine that resumed once per frame would count 3
  // instead of 6.
  auto backend = std::make_unique<engine::HeadlessBackend>(0.04);
  engine::Application app(std::move(backend), {});
  Runner* r = MakeRunner();
  int resumes = 0;
  r->StartCoroutine([](int* count) -> engine::Routine {
    for (;;) {
      co_await engine::WaitForFixedUpdate{};
      ++*count;
    }
  }(&resumes));
  for (int i = 0; i < 3; ++i) app.RunFrame();
  EXPECT_EQ(resumes, 6);  // two fixed steps in each frame
}

}  // namespace
