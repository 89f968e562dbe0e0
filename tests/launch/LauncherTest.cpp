#include "launch/Launcher.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::optional<int> Parse(std::vector<const char*> args, LaunchOptions& options) {
  args.insert(args.begin(), "towerpop");
  return Launcher::Parse(static_cast<int>(args.size()), args.data(), options);
}

TEST(Launcher, BadArgumentsExitWithTwoAndHelpWithZero) {
  struct Case {
    std::vector<const char*> args;
    std::optional<int> exit;
  } cases[] = {
      {{}, std::nullopt},
      {{"--help"}, 0},
      {{"--version"}, 0},
      {{"--bogus"}, 2},
      {{"--language", "XX"}, 2},
      {{"--language"}, 2},
      {{"--fullscreen", "--windowed"}, 2},
      {{"--frames", "-1"}, 2},
      {{"--frames", "ten"}, 2},
      {{"--seed", "x"}, 2},
      {{"--script", "no/such/file.scenario"}, 2},
  };
  for (const auto& c : cases) {
    LaunchOptions options;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    auto exit = Parse(c.args, options);
    std::string out = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_EQ(exit, c.exit) << (c.args.empty() ? "(none)" : c.args[0]);
    if (exit == 2) {
      EXPECT_NE(out.find("Usage:"), std::string::npos) << c.args[0];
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
  EXPECT_EQ(static_cast<int>(*o.language), 2);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.screenshot, "out.png");
  EXPECT_EQ(o.dataDir, "data");
  EXPECT_TRUE(o.fullscreen);
  EXPECT_TRUE(o.checkAssets);
  EXPECT_FALSE(o.assetsDirs.empty());  // the build's own assets by default
  LaunchOptions none;
  ASSERT_EQ(Parse({}, none), std::nullopt);
  EXPECT_FALSE(none.language.has_value());
  EXPECT_FALSE(none.seed.has_value());
}

}  // namespace
