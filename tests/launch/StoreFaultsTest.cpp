#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/io/PlayerPrefs.h"
#include "support/GameProcess.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

// The game itself on a data folder that a player's machine might hand it: read-only,
// on a full disk, with garbage or another program's file in place of the store, or
// with the store locked by another copy. Each time the game says what is wrong, in
// a line naming the file, and still starts and plays.

namespace {

namespace fs = std::filesystem;
using testing_support::GameProcess;

std::string ReadBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// From the title into the game, then a write the game must at least keep in memory.
constexpr const char* kPlay =
    "wait 2.5\n"
    "tap Canvas/4_Btn\n"
    "wait 1\n"
    "print scene\n"
    "record set FaultCheck int 1\n"
    "expect record FaultCheck == 1\n"
    "wait 2\n";

// Makes `path` (a file or a folder) read-only for the game: its permissions say so
// (which is all an ordinary user meets); root, whom permissions do not stop, gets a
// mount namespace of its own in which the path is a read-only bind mount.
GameProcess::Options ReadOnly(const std::string& path) {
  fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  GameProcess::Options options;
  if (::geteuid() == 0) {
    options.setUp = [path] {
      return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
             ::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
             ::mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    };
  }
  return options;
}

class StoreFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    data = root.path() + "/data";
    fs::create_directory(data);
    std::ofstream(root.File("play.scenario")) << kPlay;
  }
  std::string Store() const { return data + "/prefs.sqlite"; }

  // A store of a returning player, written and closed as the game leaves it.
  void SaveReturningPlayer() {
    testing_support::LogCapture quiet;
    engine::PlayerPrefs::Open(data);
    engine::PlayerPrefs::SetInt("View_Prologue", 1);
    engine::PlayerPrefs::SetString("Coin", "5000");
    engine::PlayerPrefs::Close();
  }

  GameProcess::Result Play(GameProcess::Options options = GameProcess::Options()) {
    return GameProcess::Run({"--headless", "--seed", "1", "--data-dir", data, "--script", root.File("play.scenario")},
                            options);
  }
  void ExpectStartedAndSaid(const GameProcess::Result& r, const std::string& scene, const std::string& message) {
    EXPECT_EQ(r.exit, 0) << r.output;
    EXPECT_NE(r.output.find("scene " + scene), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(message), std::string::npos) << r.output;
  }
  int MovedAside() const {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(data))
      n += entry.path().filename().string().rfind("prefs.sqlite.unreadable-", 0) == 0 ? 1 : 0;
    return n;
  }

  testing_support::TempDir root;
  std::string data;
};

TEST_F(StoreFaults, AReadOnlyStoreIsPlayedFromMemoryAndLeftAsItIs) {
  SaveReturningPlayer();
  std::string before = ReadBytes(Store());
  auto r = Play(ReadOnly(Store()));
  EXPECT_NE(r.exit, 125) << "the read-only store could not be made";
  ExpectStartedAndSaid(r, "Main", Store() + ": cannot be written (the file is read-only)");
  EXPECT_EQ(ReadBytes(Store()), before);
}

TEST_F(StoreFaults, AReadOnlyDataFolderIsPlayedFromMemory) {
  SaveReturningPlayer();
  std::string before = ReadBytes(Store());
  auto r = Play(ReadOnly(data));
  fs::permissions(data, fs::perms::owner_all);
  EXPECT_NE(r.exit, 125) << "the read-only folder could not be made";
  ExpectStartedAndSaid(r, "Main", Store() + ": ");
  EXPECT_NE(r.output.find("kept in memory only"), std::string::npos) << r.output;
  EXPECT_EQ(ReadBytes(Store()), before);
}

// A disk that fills up: as root, a small tmpfs of the game's own filled to the last
// byte; otherwise the nearest an ordinary user can make, a limit on file sizes that
// lets the store be read but not grow.
TEST_F(StoreFaults, AFullDiskIsPlayedFromMemory) {
  SaveReturningPlayer();
  std::string saved = ReadBytes(Store());
  GameProcess::Options options;
  if (::geteuid() == 0) {
    std::string folder = data;
    options.setUp = [folder, saved] {
      if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
      if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=512k") != 0) return false;
      std::ofstream(folder + "/prefs.sqlite", std::ios::binary) << saved;
      std::ofstream filler(folder + "/filler", std::ios::binary);
      std::string block(4096, '\0');
      while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
      }
      return true;
    };
  } else {
    options.fileSizeLimit = static_cast<long long>(saved.size());
  }
  auto r = Play(options);
  EXPECT_NE(r.exit, 125) << "the full disk could not be made";
  ExpectStartedAndSaid(r, "Main", "kept in memory only");
  EXPECT_NE(r.output.find(Store()), std::string::npos) << r.output;
}

TEST_F(StoreFaults, GarbageInPlaceOfTheStoreIsMovedAsideAndANewGameBegins) {
  std::string garbage;
  for (int i = 0; i < 3000; ++i) garbage.push_back(static_cast<char>((i * 131) % 256));
  std::ofstream(Store(), std::ios::binary) << garbage;
  auto r = Play();
  ExpectStartedAndSaid(r, "Prologue", Store() + ": is not a settings store (file is not a database); it is kept as");
  EXPECT_EQ(MovedAside(), 1);
  testing_support::LogCapture quiet;
  engine::PlayerPrefs::Open(data);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("FaultCheck"), 1) << "the new store keeps the new progress";
  engine::PlayerPrefs::Close();
}

TEST_F(StoreFaults, AnotherProgramsDatabaseIsMovedAsideUnchanged) {
  sqlite3* other = nullptr;
  sqlite3_open(Store().c_str(), &other);
  sqlite3_exec(other, "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine')", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  std::string before = ReadBytes(Store());
  auto r = Play();
  ExpectStartedAndSaid(r, "Prologue", Store() + ": is a database of another program (it has no prefs table)");
  ASSERT_EQ(MovedAside(), 1);
  for (const auto& entry : fs::directory_iterator(data)) {
    if (entry.path().filename().string().rfind("prefs.sqlite.unreadable-", 0) == 0) {
      EXPECT_EQ(ReadBytes(entry.path().string()), before);
    }
  }
}

TEST_F(StoreFaults, AStoreLockedByAnotherCopyIsPlayedFromMemoryAndLeftAlone) {
  SaveReturningPlayer();
  sqlite3* other = nullptr;
  sqlite3_open(Store().c_str(), &other);
  sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
  auto r = Play();
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  ExpectStartedAndSaid(r, "Prologue", Store() + ": cannot be read (database is locked)");
  EXPECT_EQ(MovedAside(), 0);
}

}  // namespace
