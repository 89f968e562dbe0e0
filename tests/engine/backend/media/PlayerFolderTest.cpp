/*
 * Points XDG_DATA_HOME at a temporary folder and checks that the player's data folder is the
 * expected one inside it and exists.
 */
#include "engine/backend/media/PlayerFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/backend/headless/HeadlessBackend.h"
#include "support/TempDir.h"

namespace {

TEST(PlayerFolder, IsThePlatformsFolderForThisGame) {
  testing_support::TempDir dir;
  setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
  std::string found = engine::HeadlessBackend().PlayerDataFolder();
  unsetenv("XDG_DATA_HOME");
  // Normalising removes doubled slashes, but the trailing one must still match.
  EXPECT_EQ(std::filesystem::path(found).lexically_normal(), std::filesystem::path(dir.File("TowerPop/TowerPop/")));
  EXPECT_TRUE(std::filesystem::is_directory(found));
}

}  // namespace
