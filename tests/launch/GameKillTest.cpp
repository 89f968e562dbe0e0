#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "engine/io/PlayerPrefs.h"
#include "support/GameProcess.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

// The game is killed with SIGKILL at random moments of a session that writes the
// record steadily: the tower's payouts, level purchases, skill purchases, puzzle games'
// results, and a counter of its own.
// After each kill the store must pass SQLite's integrity check and hold every write
// the game had reported committed (a `print record` line comes after the write's
// commit), and the next session must start on it and play on. TOWERPOP_KILLS sets
// the number of kills (tools/reliability/kills.sh runs the long form).

namespace {

using testing_support::GameProcess;

int EnvOr(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoi(text) : fallback;
}

// The monotone counters of the session: none of them may go back after a kill.
using Progress = std::map<std::string, long long>;
const char* const kCounters[] = {"KillStep", "FloorLv002", "FloorLv003", "FloorLv004", "FloorLv005", "FloorLv006"};

// Title, main screen, checks that what was saved is there, then steps until killed:
// a tower of six floors with gold for every level.
std::string SessionScript(const Progress& saved, int steps) {
  std::ostringstream s;
  s << "wait 2.5\ntap Canvas/4_Btn\nwait 1\nexpect scene Main\n";
  for (const auto& [key, value] : saved) s << "expect record " << key << " >= " << value << "\n";
  long long step = saved.count("KillStep") ? saved.at("KillStep") : 0;
  for (int i = 1; i <= steps; ++i) {
    // The purchases go round floors 2 to 6, so that levels are still for sale after
    // a thousand kills; a skill they unlock is announced by a notice, closed at once.
    // Floors 5 and 6 are reached by scrolling the tower down to its top; 2 to 4 show
    // with the tower at the bottom.
    long long floor = 2 + (step + i) % 5;
    s << "record set KillStep int " << step + i << "\nprint record KillStep\n"
      << "wait 0.25\nprint record Coin\n"
      << (floor >= 5 ? "drag 540 500 540 1500 0.2\n" : "drag 540 1500 540 500 0.2\n") << "wait 1\n"
      << "tap Canvas/0_Main/Tower/3_BuildingAddons/" << floor << "_Floor/0_LvBoard\nprint record FloorLv00" << floor
      << "\n"
      << "tap-if-shown __Mgr_Popup/Popup_Tutorial/5_Button\n";
    // Every eighth step, half-way between the games, a visit to the skill shop that
    // buys one of its first four skills when it is unlocked. Only those: an entry
    // scrolled out of the list's view still has its centre on the screen, over the
    // buttons below the list, and a tap there would press them.
    if ((step + i) % 8 == 4) {
      s << "tap UI/1_Buttons/1_Shop\nwait 1\ntap-if-shown __Mgr_Popup/Popup_Tutorial/5_Button\n"
        << "tap-if-shown UI/0_Panels/0_Shop/2_Skills/Content/ShopItem_Skill[" << (step + i) / 8 % 4 << "]\n"
        << "tap-if-shown __Mgr_Popup/Popup_Tutorial/5_Button\ntap UI/1_Buttons/1_Shop\nwait 0.5\n";
    }
    // Every eighth step a puzzle game, whose result pays gold and blocks in one batch;
    // counted across sessions, so that kills land in all parts of it.
    if ((step + i) % 8 == 0) {
      s << "tap UI/1_Buttons/0_Game\nwait 5.5\n"
        << "expect puzzle-state PLAY\n";
      for (int pops = 0; pops < 14; ++pops) s << "tap-group 4 0.6\ntap Canvas/0_Btn_Shake\nwait 0.5\n";
      // 45 seconds and up to 30 more from the clock skills the shop sells, with room
      // to spare: a game that is not over by then is a fault the session reports.
      s << "wait 60\nexpect puzzle-state OVER\nprint record Block_A\n"
        << "tap Canvas/6_Mgr_GameOver/2_Popup/10_Main\nwait 1\nexpect scene Main\n";
    }
  }
  return s.str();
}

// "record KEY = VALUE" lines, as the game prints them after the write committed.
void Note(const std::string& line, Progress& printed) {
  for (const char* key : kCounters) {
    std::string prefix = std::string("record ") + key + " = ";
    if (line.rfind(prefix, 0) == 0) printed[key] = std::atoll(line.c_str() + prefix.size());
  }
}

// Reads the store as it was left, changing nothing: the next session must meet it so.
struct Stored {
  std::string integrity;
  Progress counters;
  std::string coin;
};
Stored ReadStore(const std::string& file) {
  Stored out;
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  auto single = [db](const std::string& sql) {
    sqlite3_stmt* s = nullptr;
    std::string value;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW &&
        sqlite3_column_text(s, 0))
      value = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    return value;
  };
  out.integrity = single("PRAGMA integrity_check");
  for (const char* key : kCounters) {
    std::string value = single(std::string("SELECT value FROM prefs WHERE key = '") + key + "'");
    if (!value.empty()) out.counters[key] = std::atoll(value.c_str());
  }
  out.coin = single("SELECT value FROM prefs WHERE key = 'Coin'");
  sqlite3_close(db);
  return out;
}

bool IsWholeNumber(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

class GameKill : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::LogCapture quiet;
    engine::PlayerPrefs::Open(data.path());
    engine::PlayerPrefs::SetInt("View_Prologue", 1);
    engine::PlayerPrefs::SetInt("Player_CurrentFloor", 6);
    engine::PlayerPrefs::SetString("Coin", "1" + std::string(150, '0'));  // enough for every level
    engine::PlayerPrefs::SetInt("View_Tutorial_Build", 1);
    engine::PlayerPrefs::SetInt("View_Tutorial_Main", 1);
    engine::PlayerPrefs::SetInt("View_Tutorial_Game", 1);
    engine::PlayerPrefs::Close();
  }

  std::vector<std::string> Args(const std::string& script) {
    std::ofstream(scripts.File("session.scenario")) << script;
    return {"--headless", "--seed", "1", "--data-dir", data.path(), "--script", scripts.File("session.scenario")};
  }

  // Every session's output must say the store opened and every expectation held.
  static void ExpectPlayedOn(const std::string& output, int session) {
    EXPECT_EQ(output.find("FAILED"), std::string::npos) << "session " << session << ":\n" << output;
    EXPECT_EQ(output.find("kept in memory only"), std::string::npos) << "session " << session << ":\n" << output;
    EXPECT_EQ(output.find("script error"), std::string::npos) << "session " << session << ":\n" << output;
  }

  testing_support::TempDir data, scripts;
};

TEST_F(GameKill, EveryCommittedWriteSurvivesAKillAndTheGamePlaysOn) {
  const int kills = EnvOr("TOWERPOP_KILLS", 4);
  const unsigned seed = static_cast<unsigned>(EnvOr("TOWERPOP_KILL_SEED", 19));
  std::mt19937 random(seed);
  Progress saved;
  int killedInStartUp = 0;
  for (int kill = 0; kill < kills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill) + " of seed " + std::to_string(seed));
    // More steps than any kill lets it reach, even on a machine too busy to read its output.
    GameProcess game(Args(SessionScript(saved, 5000)));
    // Some kills land while the game starts (its own writes: the clock, the services),
    // the rest after a random count of reported writes, a random moment into the next.
    int linesBeforeKill =
        std::uniform_int_distribution<int>(0, 4)(random) == 0 ? 0 : std::uniform_int_distribution<int>(1, 30)(random);
    auto delay = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random));
    Progress printed = saved;
    int seen = 0;
    if (linesBeforeKill == 0) {
      ++killedInStartUp;
      std::this_thread::sleep_for(delay * 20);
    }
    while (seen < linesBeforeKill) {
      auto line = game.ReadLine();
      if (!line) break;
      if (line->rfind("record ", 0) == 0) ++seen;
      Note(*line, printed);
    }
    if (linesBeforeKill > 0) std::this_thread::sleep_for(delay);
    game.Kill();
    // Lines already in the pipe were printed, so committed, before the kill.
    while (auto line = game.ReadLine()) Note(*line, printed);
    GameProcess::Result r = game.Finish();
    ASSERT_EQ(r.exit, 128 + SIGKILL) << "the session ended by itself:\n" << r.output;
    ExpectPlayedOn(r.output, kill);

    Stored stored = ReadStore(data.File("prefs.sqlite"));
    ASSERT_EQ(stored.integrity, "ok");
    for (const auto& [key, value] : printed) EXPECT_GE(stored.counters[key], value) << key << " lost a committed write";
    EXPECT_TRUE(IsWholeNumber(stored.coin)) << "Coin is \"" << stored.coin << "\"";
    saved = stored.counters;
  }
  // The last kill's store, played on to the end of a session.
  GameProcess::Result last = GameProcess::Run(Args(SessionScript(saved, 2)));
  EXPECT_EQ(last.exit, 0) << last.output;
  ExpectPlayedOn(last.output, kills);
  std::cout << kills << " kills (" << killedInStartUp << " during start-up), KillStep reached " << saved["KillStep"]
            << ", floor levels";
  for (int floor = 2; floor <= 6; ++floor) std::cout << " " << saved["FloorLv00" + std::to_string(floor)];
  std::cout << "\n";
}

}  // namespace
