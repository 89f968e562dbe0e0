/*
 * Checks the launcher's command line at two levels. The lighter tests pass an argument list to
 * Launcher::Parse and look at the returned exit code, where nullopt means the game may go on, and
 * at the LaunchOptions it filled in. The others run Launcher::Main and judge its exit code and the
 * text it printed. Tests that depend on the surroundings use temporary folders and change
 * environment variables through a guard that restores them when the test ends.
 */
#include "launch/Launcher.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "support/TempDir.h"

namespace {

// Takes the list by value, so putting the program name in front as argv[0] leaves the caller's
// case table as it was.
std::optional<int> Parse(std::vector<const char*> args, LaunchOptions& options) {
  args.insert(args.begin(), "towerpop");
  return Launcher::Parse(static_cast<int>(args.size()), args.data(), options);
}

TEST(Launcher, BadArgumentsExitWithTwoAndHelpWithZero) {
  // The number limits are tried one past the end: 2147483648 is one above the largest 32-bit int,
  // and 18446744073709551616 is 2 to the 64th, one above the largest unsigned 64-bit value.
  struct Case {
    std::vector<const char*> args;
    std::optional<int> exit;
    const char* says = "";
  } cases[] = {
      {{}, std::nullopt},
      {{"--help"}, 0},
      {{"--version"}, 0},
      {{"--bogus"}, 2},
      {{"--language", "XX"}, 2},
      {{"--language"}, 2},
      {{"--fullscreen", "--windowed"}, 2},
      {{"--frames", "-1"}, 2, "--frames: expected a whole number from 0 to 2147483647, got \"-1\""},
      {{"--frames", "ten"}, 2, "--frames: expected a whole number from 0 to 2147483647, got \"ten\""},
      {{"--frames", "2147483648"}, 2, "expected a whole number from 0 to 2147483647"},
      {{"--seed", "x"}, 2, "--seed: expected a whole number from 0 to 18446744073709551615"},
      {{"--seed", "-5"}, 2, "got \"-5\""},
      {{"--seed", "18446744073709551616"}, 2, "got \"18446744073709551616\""},
      {{"--data-dir", ""}, 2, "--data-dir: the folder name is empty"},
      {{"--script", "no/such/file.scenario"}, 2},
  };
  for (const auto& c : cases) {
    LaunchOptions options;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    auto exit = Parse(c.args, options);
    // The two streams are joined, so a case passes whichever of them the message was printed to.
    std::string out = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_EQ(exit, c.exit) << (c.args.empty() ? "(none)" : c.args[0]);
    // An empty optional never equals 2, so the usage text is required of the failing cases and not
    // of the run without arguments or of --help.
    if (exit == 2) {
      EXPECT_NE(out.find("Usage:"), std::string::npos) << c.args[0];
      EXPECT_NE(out.find(c.says), std::string::npos) << out;
    }
  }
}

TEST(Launcher, KeepsWhatItParsed) {
  LaunchOptions o;
  ASSERT_EQ(Parse({"--headless", "--frames", "30", "--scene", "Main", "--language", "JPN", "--seed", "42",
                   "--screenshot", "out.png", "--data-dir", "data", "--fullscreen", "--check-assets"},
                  o),
            std::nullopt);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 30);
  EXPECT_EQ(o.scene, "Main");
  EXPECT_EQ(o.language, LaunchOptions::Language::JPN);
  // Pins the enumerator's number as well as its name, so reordering the languages fails here.
  EXPECT_EQ(static_cast<int>(*o.language), 2);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.screenshot, "out.png");
  EXPECT_EQ(o.dataDir, "data");
  EXPECT_TRUE(o.fullscreen);
  EXPECT_TRUE(o.checkAssets);
  EXPECT_FALSE(o.assetsDirs.empty());  // the build's own assets by default
  // Language and seed are optionals, so a run that was given neither can be told from one that
  // chose a value.
  LaunchOptions none;
  ASSERT_EQ(Parse({}, none), std::nullopt);
  EXPECT_FALSE(none.language.has_value());
  EXPECT_FALSE(none.seed.has_value());
}

TEST(Launcher, AHeadlessScreenshotWithoutAFrameCountShowsTheFirstSecond) {
  LaunchOptions given, defaulted, windowed;
  ASSERT_EQ(Parse({"--headless", "--screenshot", "a.png", "--frames", "5"}, given), std::nullopt);
  EXPECT_EQ(given.frames, 5);
  // The 60 frames are filled in when --headless and --screenshot come without --frames; the
  // explicit 5 above is kept.
  ASSERT_EQ(Parse({"--headless", "--screenshot", "a.png"}, defaulted), std::nullopt);
  EXPECT_EQ(defaulted.frames, 60);
  ASSERT_EQ(Parse({"--screenshot", "a.png"}, windowed), std::nullopt);
  EXPECT_EQ(windowed.frames, 0);  // a window runs until it is closed, then saves its last frame
}

TEST(Launcher, AScriptsFirstLineAddsOptionsThatTheCommandLineCanOverride) {
  testing_support::TempDir dir;
  std::string script = dir.File("s.scenario");
  // The stream is a temporary, destroyed at the end of this statement, so the file is written out
  // and closed before Parse opens it.
  std::ofstream(script) << "#! --signin fail --language ENG\nframes 1\n";
  LaunchOptions fromScript, overridden;
  ASSERT_EQ(Parse({"--headless", "--script", script.c_str()}, fromScript), std::nullopt);
  EXPECT_TRUE(fromScript.signinFails);
  EXPECT_EQ(fromScript.language, LaunchOptions::Language::ENG);
  EXPECT_EQ(fromScript.script, script);
  // Here --language stands before --script. If the last value simply won, the script's ENG would
  // replace JPN; the command line has to win in this order too, while the script's --signin still
  // counts.
  ASSERT_EQ(Parse({"--headless", "--language", "JPN", "--script", script.c_str()}, overridden), std::nullopt);
  EXPECT_EQ(overridden.language, LaunchOptions::Language::JPN);
  EXPECT_TRUE(overridden.signinFails);
}

// Main runs the launcher as the command line would, its output captured.
struct MainRun {
  int exit;
  std::string output;
};
MainRun RunMain(std::vector<const char*> args) {
  args.insert(args.begin(), "towerpop");
  // Holds pointers into the caller's strings, not copies, and gives Main a char** to work with.
  std::vector<char*> argv;
  for (const char* a : args) argv.push_back(const_cast<char*>(a));
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  int exit = Launcher::Main(static_cast<int>(argv.size()), argv.data());
  std::string out = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  return {exit, out};
}

// Sets environment variables for one test and puts them back after it.
class Environment {
 public:
  void Set(const char* name, const char* value) {
    // The old value is copied into a string before the change, because setenv and unsetenv may
    // invalidate the pointer getenv returned. A null value removes the variable.
    const char* old = std::getenv(name);
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~Environment() {
    // Undone newest first, so a name set twice ends at its first value: with HOME at a, then set
    // to b and c, the saved values are a and b, and b is put back before a.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) ::setenv(it->first.c_str(), it->second->c_str(), 1);
      else ::unsetenv(it->first.c_str());
    }
  }

 private:
  // An empty second half means the variable did not exist and has to be removed again, not set to
  // an empty text.
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(Launcher, AnUnknownSceneIsAnErrorNamingTheScenes) {
  MainRun r = RunMain({"--headless", "--frames", "1", "--scene", "Nowhere"});
  EXPECT_EQ(r.exit, 2);
  EXPECT_NE(r.output.find("--scene: there is no scene \"Nowhere\"; the scenes are Logo, Title"), std::string::npos)
      << r.output;
}

TEST(Launcher, WithoutADisplayTheWindowSaysSoAndSuggestsHeadless) {
  testing_support::TempDir data;
  Environment env;
  // Without these three variables no display is announced to the program. The failure to open a
  // window is exit code 1, unlike the 2 of a bad argument.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) env.Set(name, nullptr);
  MainRun r = RunMain({"--frames", "1", "--data-dir", data.path().c_str()});
  EXPECT_EQ(r.exit, 1);
  EXPECT_NE(r.output.find("there is no display"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("Run with --headless"), std::string::npos) << r.output;
}

TEST(Launcher, AHeadlessRunWithoutADataFolderLeavesThePlayersAlone) {
  testing_support::TempDir home;
  Environment env;
  // Per-user data normally goes under XDG_DATA_HOME, so a folder made by this run would appear
  // inside the temporary one. HOME is redirected as well, to keep the run away from the real home.
  env.Set("XDG_DATA_HOME", home.path().c_str());
  env.Set("HOME", home.path().c_str());
  MainRun r = RunMain({"--headless", "--frames", "2"});
  EXPECT_EQ(r.exit, 0) << r.output;
  EXPECT_FALSE(std::filesystem::exists(home.File("TowerPop"))) << "the player's folder was made";
}

}  // namespace
