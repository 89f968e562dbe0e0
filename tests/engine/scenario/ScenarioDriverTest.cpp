/*
 * Plays scenario scripts against a headless fixture game and checks the exit code and the printed
 * text. FixtureGame supplies the function that starts a game, and RunScript passes it to the
 * driver along with a stream for the output. Code 0 means everything held, 1 that an expectation
 * failed or the game quit unexpectedly, and 2 that the script itself is wrong. Tests add commands
 * of their own to a registry that outlives them, so those commands must not hold references to a
 * test's locals.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/io/SceneManager.h"
#include "engine/scenario/ScenarioDriver.h"
#include "engine/scenario/ScenarioRun.h"
#include "engine/scenario/ScenarioScript.h"
#include "engine/ui/Text.h"

namespace {

// Quits the game by itself after a few frames, as a quit dialog's yes would.
class QuitsSoon : public engine::Component {
 public:
  int frames = 0;

 protected:
  void Update() override {
    // Equality instead of a lower bound, so Quit is requested once even if more updates follow.
    if (++frames == 3) engine::Application::Quit();
  }
};

struct ScriptRun {
  int code;
  std::string output;
};

// Starts the fixture game at its first scene; counts the starts.
engine::ScenarioContext::Start FixtureGame(int* starts = nullptr) {
  // The pointer is copied into the returned function, which runs again on a restart, so the
  // counter must live as long as that function.
  return [starts](const engine::DateTime& wall) {
    if (starts) ++*starts;
    auto backend = std::make_unique<engine::HeadlessBackend>();
    // The clock is set before the backend is moved into the application, and so before Start runs;
    // a restarted game gets its time the same way.
    backend->SetWallClock(wall);
    auto app = std::make_unique<engine::Application>(
        std::move(backend), engine::ApplicationConfig{{TOWERPOP_TEST_FIXTURES "/assets"}, "", 60});
    app->Start();
    return app;
  };
}

ScriptRun RunScript(const std::string& script, int* starts = nullptr) {
  // The log is silenced for the run; what the tests examine is the driver's own stream. The sink
  // is global, so it is reset afterwards.
  engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
  std::ostringstream out;
  int code = engine::ScenarioDriver::RunText(script, FixtureGame(starts), out);
  engine::Log::SetSink({});
  return {code, out.str()};
}

struct ExitCase {
  const char* name;
  const char* script;
  int code;
  // A fragment to be found anywhere in the output, not the whole of it.
  const char* output;
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class ScenarioExitTest : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ScenarioExitTest, EndsWithTheRightCodeAndSaysWhy) {
  ScriptRun r = RunScript(GetParam().script);
  EXPECT_EQ(r.code, GetParam().code) << r.output;
  EXPECT_NE(r.output.find(GetParam().output), std::string::npos) << r.output;
}

// Lines are counted from 1. A missing object is judged by the question asked: its text cannot be
// read, which is a script error (2), but it is certainly not active, which is an ordinary failed
// expectation (1).
INSTANTIATE_TEST_SUITE_P(
    Driver, ScenarioExitTest,
    ::testing::Values(
        ExitCase{"AllHold", "# comment\nframes 2\nwait 0.5\nexpect scene Empty\nprint scene\n", 0, "scene Empty"},
        ExitCase{"FailureNamesItsLine", "frames 1\nexpect scene Title\nexpect scene Other\n", 1,
                 "line 2: FAILED: scene is \"Empty\", expected \"Title\""},
        ExitCase{"UnknownCommandIsAScriptError", "frames 1\njump 3\n", 2, "line 2: unknown command"},
        ExitCase{"BadArgumentIsAScriptError", "frames x\n", 2, "line 1: expected a whole number"},
        ExitCase{"WrongArgumentsPrintTheUsage", "frames 1\nrecord set Coin 5\n", 2,
                 "line 2: usage: record set KEY int|string VALUE"},
        ExitCase{"OpenQuoteIsAScriptError", "expect text A == \"open\n", 2, "line 1: a quote is not closed"},
        ExitCase{"MissingObjectIsAScriptError", "expect text Nope == \"x\"\n", 2, "no object at Nope"},
        ExitCase{"InactiveObjectIsNotActive", "expect active Nope true\n", 1, "Nope (absent) is not active"},
        ExitCase{"BadClockIsAScriptError", "clock 2026-02-30 10:00:00\n", 2, "not a date and time"},
        // Times whose frames, or clocks whose microseconds, would not fit are refused
        // before anything runs, as `frames` refuses a count that does not fit.
        ExitCase{"WaitBeyondAnIntOfFrames", "wait 1e300\n", 2, "line 1: more time than a script can run at once"},
        ExitCase{"DragBeyondAnIntOfFrames", "drag 0 0 10 10 1e12\n", 2, "more time than a script can run"},
        ExitCase{"ClockBeyondTheYear9999", "clock +1e300\n", 2, "wall clock would leave the years 0001 to 9999"},
        ExitCase{"ClockBeforeTheYear1", "clock 2026-01-01 00:00:00\nclock -64000000000\n", 2, "line 2: the wall clock"},
        ExitCase{"RestartBeyondTheYear9999", "restart +1e15\n", 2, "the wall clock would leave"},
        ExitCase{"UnwritableScreenshotIsAScriptError", "frames 1\nscreenshot /no/such/folder/a.png\n", 2,
                 "line 2: cannot write the screenshot"}),
    [](const auto& info) { return info.param.name; });

TEST(ScenarioDriverTest, AGameThatQuitsByItselfNeedsExpectQuit) {
  auto quitter = [](const std::string& rest) { return "frames 1\n" + rest; };
  // The fixture scenes have no quitting component: add one through a custom command.
  engine::ScenarioDriver::RegisterCommand("add-quitter", "add-quitter", [](engine::ScenarioContext&, const auto&) {
    engine::GameObject::Create("q")->AddComponent<QuitsSoon>();
  });
  // The quit comes in the third of the ten frames, and the next line does not expect it.
  EXPECT_EQ(RunScript(quitter("add-quitter\nframes 10\nexpect scene Empty\n")).code, 1);
  EXPECT_EQ(RunScript(quitter("add-quitter\nframes 10\nexpect quit\n")).code, 0);
  // Once the quit is accepted there is no game left to run frames on, so asking for one is a
  // script error.
  EXPECT_EQ(RunScript(quitter("add-quitter\nframes 10\nexpect quit\nframes 1\n")).code, 2);
  int starts = 0;
  // A restart makes the script playable again; the count of 2 is the first start and the restart.
  EXPECT_EQ(RunScript(quitter("add-quitter\nframes 10\nexpect quit\nrestart\nexpect scene Empty\n"), &starts).code, 0);
  EXPECT_EQ(starts, 2);
  // The reverse case: a quit is expected but the game is still running.
  EXPECT_EQ(RunScript(quitter("expect quit\n")).code, 1);
}

TEST(ScenarioDriverTest, TheWallClockGoesOnAcrossARestart) {
  engine::ScenarioDriver::RegisterCommand("expect-clock", "expect-clock TEXT",
                                          [](engine::ScenarioContext& ctx, const auto& a) {
                                            // Arguments are split at blanks, so the date and the
                                            // time arrive as two and are joined again.
                                            if (engine::WallClock::Now().ToString() != a[0] + " " + a[1])
                                              ctx.Fail("clock is " + engine::WallClock::Now().ToString());
                                          });
  // 10:00:00 plus 60 s of frames is 10:01:00; the restart adds an hour, giving 11:01:00; "clock
  // -60" takes a minute off, giving 11:00:00. A signed value shifts the clock, a full date sets
  // it.
  ScriptRun r = RunScript(
      "clock 2026-01-01 10:00:00\nwait 60\nexpect-clock 2026-01-01 10:01:00\nrestart +3600\n"
      "expect-clock 2026-01-01 11:01:00\nclock -60\nexpect-clock 2026-01-01 11:00:00\n");
  EXPECT_EQ(r.code, 0) << r.output;
}

// A browser plays a script a few frames per animation frame: the same lines in the same
// order, and what a step queues runs before what was queued after the step.
TEST(ScenarioDriverTest, ARunPlayedAFewFramesAtATimeKeepsItsOrder) {
  // The registry outlives the test: the command keeps its marks in a static.
  static std::vector<std::string> seen;
  // The static list would otherwise keep its marks when the test is repeated in one process.
  seen.clear();
  // Static, so the nested lambdas can use it without a capture and it still exists whenever the
  // registered command runs.
  static auto at = [](const char* what) { seen.push_back(what + std::to_string(engine::Time::frameCount())); };
  engine::ScenarioDriver::RegisterCommand("mark", "mark", [](engine::ScenarioContext& ctx, const auto&) {
    at("line@");
    ctx.QueueFrames(2);
    // The step runs frames later, after this handler has returned; it uses the context by
    // reference, so the context must outlive the queue.
    ctx.QueueStep([&ctx] {
      at("step@");
      ctx.QueueFrames(1);
      ctx.QueueStep([] { at("inner@"); });
    });
    // Queued before "inner" is, yet it must run after it: what a step queues goes ahead of what
    // already waits behind that step.
    ctx.QueueStep([] { at("after@"); });
  });
  std::ostringstream out;
  engine::ScenarioRun run("frames 5\nwait 0.05\nmark\nframes 1\nmark\nexpect scene Empty\n", FixtureGame(), out);
  int calls = 0;
  std::int64_t frames = engine::Time::frameCount();
  // Advance returns false on the call that finishes the script, so that call is not counted. 15
  // frames at two a call take seven full calls and an eighth for the last frame.
  while (run.Advance(2)) {
    ++calls;
    EXPECT_LE(engine::Time::frameCount() - frames, 2) << "call " << calls;
    frames = engine::Time::frameCount();
  }
  EXPECT_EQ(run.exitCode(), 0) << out.str();
  EXPECT_EQ(calls, 7);  // 5 + 3 + 3 + 1 + 3 frames, two at a time
  // The first "mark" is reached after 5 + 3 frames, as 0.05 s is 3 frames. Two frames on, "step"
  // runs at 10, and one later "inner" and then "after" share frame 11. One more frame brings the
  // second round, which starts at 12.
  EXPECT_EQ(seen, (std::vector<std::string>{"line@8", "step@10", "inner@11", "after@11", "line@12", "step@14",
                                            "inner@15", "after@15"}));
}

TEST(ScenarioScriptTest, AFirstLineOfOptionsIsSplitLikeAnyLine) {
  using engine::ScenarioScript;
  // The marker, the quotes and the carriage return are all absent from the result.
  EXPECT_EQ(ScenarioScript::Options("#! --signin fail --language \"ENG\"\r\nframes 1\n"),
            (std::vector<std::string>{"--signin", "fail", "--language", "ENG"}));
  EXPECT_TRUE(ScenarioScript::Options("frames 1\n#! --signin fail\n").empty());  // only the first line
  EXPECT_TRUE(ScenarioScript::Options("# --signin fail\n").empty());
  EXPECT_TRUE(ScenarioScript::Options("#! --signin \"fail\n").empty());  // an open quote is no option
}

TEST(ScenarioDriverTest, LetKeepsARecordOrTheTextOnScreenForLaterExpectations) {
  engine::ScenarioDriver::RegisterCommand("add-label", "add-label", [](engine::ScenarioContext&, const auto&) {
    engine::GameObject::Create("Panel");
    // The text sits on a child, so reading "text Panel" has to look below the named object.
    engine::GameObject::Create("Label", engine::GameObject::Find("Panel"))->AddComponent<engine::Text>()->text("42");
  });
  const char* script =
      "add-label\nrecord set Coin string 42\nlet shown text Panel\nlet kept record Coin\n"
      "expect record Coin == $shown\nexpect text Panel == $kept\nrecord set Coin string 7\n"
      "expect record Coin == $shown\n";
  ScriptRun r = RunScript(script);
  EXPECT_EQ(r.code, 1) << r.output;
  EXPECT_NE(r.output.find("line 8: FAILED: record Coin is 7, not == 42"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("line 6"), std::string::npos) << r.output;
  // A new game in which add-label was not called has no Panel, so there is nothing to keep.
  EXPECT_EQ(RunScript("let n text Panel\n").code, 2);
  EXPECT_EQ(RunScript("let n screen Panel\n").code, 2);
}

TEST(ScenarioCompareTest, WholeNumbersCompareByValueAtAnyLength) {
  using engine::scenario::Compare;
  // 31 digits against 30, too long for a 64-bit integer. Compared as text, "1" would sort before
  // "9" and give the wrong answer.
  EXPECT_TRUE(Compare("1000000000000000000000000000001", ">", "999999999999999999999999999999"));
  EXPECT_TRUE(Compare("-5", "<", "3"));
  EXPECT_TRUE(Compare("007", "==", "7"));
  EXPECT_TRUE(Compare("-0", "==", "0"));
  EXPECT_TRUE(Compare("abc", "<", "abd"));
  // "1e1" is not written as a whole number, so the two are compared as text and differ, though
  // both could be read as ten.
  EXPECT_TRUE(Compare("10", "!=", "1e1"));
}

}  // namespace
