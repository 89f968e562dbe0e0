/*
 * Checks how DataFolder chooses a folder and replaces and reads whole files in it by plain name.
 * The chosen folder and OnReplace are static, so the fixture picks a fresh temporary folder for
 * each test and counts the announcements in replaced. The tests look at the folder itself as well
 * as at the return values, since a refused or failed call must leave the old content and no
 * temporary file behind.
 */
#include "engine/io/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::DataFolder;

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(DataFolder::Choose(dir.path())); }

  testing_support::LogCapture log;
  testing_support::TempDir dir;
  int replaced = 0;  // what a platform copying the folder elsewhere is told
  engine::Subscription watch = DataFolder::OnReplace.Subscribe([this] { ++replaced; });
};

TEST_F(DataFolderTest, AFileIsReplacedWholeAndReadBack) {
  EXPECT_FALSE(DataFolder::Read("signin.json").has_value());
  EXPECT_TRUE(log.lines().empty()) << "a file not written yet is no error";
  ASSERT_TRUE(DataFolder::Replace("signin.json", "{\"signedIn\":true}"));
  // Six bytes, the last one NUL, over a longer first text: leftover bytes, or a read that stops at
  // the NUL, would fail the comparison.
  ASSERT_TRUE(DataFolder::Replace("signin.json", std::string("short\0", 6)));
  EXPECT_EQ(DataFolder::Read("signin.json"), std::string("short\0", 6));
  EXPECT_FALSE(fs::exists(dir.File("signin.json.partial")));
  EXPECT_EQ(replaced, 2);
}

TEST_F(DataFolderTest, NamesThatReachOutsideTheFolderAreRefused) {
  const std::string names[] = {
      "", ".", "..", "../prefs.sqlite", "a/b", "/etc/passwd", "a\\b", "x..y", "state.partial", std::string("a\0b", 3)};
  for (const auto& name : names) {
    log.Clear();
    EXPECT_FALSE(DataFolder::IsPlainName(name)) << name;
    EXPECT_FALSE(DataFolder::Replace(name, "x")) << name;
    EXPECT_FALSE(DataFolder::Read(name).has_value()) << name;
    // One line from Replace and one from Read; IsPlainName itself logs nothing.
    EXPECT_EQ(log.Count({"not a plain file name"}), 2) << name;
  }
  EXPECT_TRUE(fs::is_empty(dir.path()));
  EXPECT_EQ(replaced, 0);
  EXPECT_TRUE(DataFolder::IsPlainName("ad-visitor.v2.json"));
}

TEST_F(DataFolderTest, AReplacementThatFailsKeepsWhatWasThere) {
  // A directory under the target's own name lets the temporary file be written but not put in
  // place.
  fs::create_directory(dir.File("busy"));
  ASSERT_TRUE(DataFolder::Replace("locked", "old"));
  fs::create_directory(dir.File("locked.partial"));  // the temporary file cannot be made
  for (const char* name : {"busy", "locked"}) {
    log.Clear();
    EXPECT_FALSE(DataFolder::Replace(name, "new")) << name;
    EXPECT_TRUE(log.Contains({dir.File(name), "cannot be replaced", "previous file is kept"})) << name;
  }
  EXPECT_TRUE(fs::is_directory(dir.File("busy")));
  // The temporary file of the failed replacement must be cleared away.
  EXPECT_FALSE(fs::exists(dir.File("busy.partial")));
  EXPECT_EQ(DataFolder::Read("locked"), "old");
  EXPECT_EQ(replaced, 1);  // the first, good one
}

TEST_F(DataFolderTest, TheFolderIsCreatedAndMustBeNamed) {
  std::string nested = dir.File("a/b");
  ASSERT_TRUE(DataFolder::Choose(nested + "/"));
  // The trailing slash is dropped from the stored path.
  EXPECT_EQ(DataFolder::path(), nested);
  EXPECT_TRUE(fs::is_directory(nested));

  ASSERT_TRUE(DataFolder::Replace("file", "x"));
  log.Clear();
  // The path exists but is a file, so it cannot serve as a folder.
  EXPECT_FALSE(DataFolder::Choose(dir.File("a/b/file")));
  EXPECT_TRUE(log.Contains({dir.File("a/b/file"), "cannot be used as the data folder"}));

  log.Clear();
  EXPECT_FALSE(DataFolder::Choose(""));
  EXPECT_TRUE(log.Contains({"there is no folder for the player's data"}));
  // Neither failed choice changed the folder chosen before.
  EXPECT_EQ(DataFolder::path(), nested);
}

}  // namespace
