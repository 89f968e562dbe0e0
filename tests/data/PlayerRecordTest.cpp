/*
 * Checks the player's saved record against an in-memory store: defaults, clamping, damaged values
 * and change events. Many tests write through the record and then look at the raw key, or write
 * the raw key and read through the record, so both directions are held to the same ranges. The
 * fixture collects log lines, which lets tests count the warnings. Gauges are the exception, as
 * they live outside the store until a new run clears them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "data/GlobalData.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"

using engine::PlayerPrefs;
using UD = GlobalData::UserData;
using Block = GlobalData::UserData::Resources::Block;

namespace {

class PlayerRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::OpenInMemory();
    // Forgets which once-only messages were already logged, so that the counts do not depend on
    // earlier tests.
    engine::Log::ResetOnce();
    // The sink captures the fixture, so TearDown has to replace it before the fixture is
    // destroyed.
    engine::Log::SetSink([this](engine::LogLevel, const std::string& line) { log.push_back(line); });
  }
  void TearDown() override {
    engine::Log::SetSink({});
    PlayerPrefs::Close();
  }
  std::vector<std::string> log;
};

// Level 1 is the default for all floors, including those not built yet.
TEST_F(PlayerRecordTest, AFreshInstallReadsTheDefaults) {
  EXPECT_EQ(UD::CurrentFloor(), 1);
  EXPECT_EQ(UD::CurrentLanguage(), GlobalData::LanguageTable::LANGUAGE::KOR);
  EXPECT_EQ(UD::User_Gender(), 0);
  EXPECT_FALSE(UD::View_Prologue());
  EXPECT_FALSE(UD::View_Tutorial_Main());
  EXPECT_FALSE(UD::View_Tutorial_Build());
  EXPECT_FALSE(UD::View_Tutorial_Game());
  EXPECT_TRUE(UD::Option::Option_BGM());
  EXPECT_TRUE(UD::Option::Option_SE());
  EXPECT_EQ(UD::Resources::Coin(), 0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Block::Count(i), 0);
  for (auto& floor : UD::FloorData()) EXPECT_EQ(floor.floor_level(), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("Coin"));  // reading writes nothing
}

struct ClampCase {
  const char* name;
  // Kept as a function so that the write happens inside the test, after SetUp has opened the
  // store, and not while the list of cases is built.
  std::function<void()> write;
  const char* key;
  int stored;
};

void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }

class RecordClampTest : public PlayerRecordTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(RecordClampTest, StoresTheClampedValue) {
  GetParam().write();
  // No case expects -999, so a write that never reached the key cannot pass as a stored 0.
  EXPECT_EQ(PlayerPrefs::GetInt(GetParam().key, -999), GetParam().stored);
}

// The sums show why the clamp cannot follow plain int arithmetic: 10 + 150 is cut to 99, but 10 +
// INT_MAX does not fit an int, and neither does 10 - INT_MIN, which also has to end at 99. A floor
// level of 600 stops at 501, while the gender is stored as given.
INSTANTIATE_TEST_SUITE_P(
    Writes, RecordClampTest,
    ::testing::Values(ClampCase{"FloorSevenIsSix", [] { UD::CurrentFloor(7); }, "Player_CurrentFloor", 6},
                      ClampCase{"FloorZeroIsOne", [] { UD::CurrentFloor(0); }, "Player_CurrentFloor", 1},
                      ClampCase{"AddPast99Is99",
                                [] {
                                  Block::Count(Block::ID::A, 10);
                                  Block::Add(Block::ID::A, 150);
                                },
                                "Block_A", 99},
                      ClampCase{"AddIntMaxIs99WithoutOverflow",
                                [] {
                                  Block::Count(Block::ID::A, 10);
                                  Block::Add(Block::ID::A, INT_MAX);
                                },
                                "Block_A", 99},
                      ClampCase{"SubIntMinIs99WithoutOverflow",
                                [] {
                                  Block::Count(Block::ID::B, 10);
                                  Block::Sub(Block::ID::B, INT_MIN);
                                },
                                "Block_B", 99},
                      ClampCase{"SubBelowZeroIsZero",
                                [] {
                                  Block::Count(Block::ID::C, 3);
                                  Block::Sub(Block::ID::C, 5);
                                },
                                "Block_C", 0},
                      ClampCase{"LevelAboveCap", [] { UD::FloorData()[2].floor_level(600); }, "FloorLv003", 501},
                      ClampCase{"LevelBelowZero", [] { UD::FloorData()[0].floor_level(-3); }, "FloorLv001", 0},
                      ClampCase{"GenderUnlimited", [] { UD::User_Gender(7); }, "User_Gender", 7},
                      ClampCase{"FlagTrueIsOne", [] { UD::View_Prologue(true); }, "View_Prologue", 1}),
    [](const auto& info) { return info.param.name; });

// The raw writes go past the setters and their clamps, so the getters have to limit what they
// read: floor 40 reads as 6, a count of -7 as 0 and level 9000 as 501.
TEST_F(PlayerRecordTest, TamperedValuesReadWithinTheirRangesOrAsDefaults) {
  PlayerPrefs::SetInt("Player_CurrentFloor", 40);
  PlayerPrefs::SetInt("Block_B", -7);
  PlayerPrefs::SetInt("FloorLv004", 9000);
  PlayerPrefs::SetInt("View_Tutorial_Main", 2);
  PlayerPrefs::SetString("Coin", "12abc");
  EXPECT_EQ(UD::CurrentFloor(), 6);
  EXPECT_EQ(Block::Count(1), 0);
  EXPECT_EQ(UD::FloorData()[3].floor_level(), 501);
  EXPECT_FALSE(UD::View_Tutorial_Main());  // a flag is true only when it is 1
  EXPECT_EQ(UD::Resources::Coin(), 0);
  // Read a second time on purpose: the unreadable text must be logged once, not at each read.
  EXPECT_EQ(UD::Resources::Coin(), 0);
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& l) { return l.find("Coin") != std::string::npos; }), 1);
  PlayerPrefs::SetString("Coin", "0500");
  EXPECT_EQ(UD::Resources::Coin(), 500);  // base 10, never octal
}

TEST_F(PlayerRecordTest, GoldIsNeverStoredNegativeAndRoundTrips301Digits) {
  int notified = 0;
  auto sub = UD::Resources::OnChangeCoin.Subscribe([&] { ++notified; });
  // A negative amount is stored as 0 and still notifies, once.
  UD::Resources::Coin(-5);
  EXPECT_EQ(PlayerPrefs::GetString("Coin"), "0");
  EXPECT_EQ(notified, 1);
  BigInteger big;
  // 10 to the power of 300 is a 1 followed by 300 zeros, hence the 301 digits expected below.
  mpz_ui_pow_ui(big.get_mpz_t(), 10, 300);
  UD::Resources::Coin(big);
  EXPECT_EQ(PlayerPrefs::GetString("Coin").size(), 301u);
  EXPECT_EQ(UD::Resources::Coin(), big);
}

// The handlers write into one list, so the comparison at the end checks the order of the events as
// well as their number and values.
TEST_F(PlayerRecordTest, EveryWriteNotifiesAfterStoringAlsoWhenUnchanged) {
  std::vector<std::string> seen;
  auto bgm = UD::Option::OnChangeOptionBGM.Subscribe([&](bool on) {
    // Reads the store from inside the handler: the 0 in "bgm:off:0" shows that the value was
    // stored before the event was sent.
    seen.push_back(std::string("bgm:") + (on ? "on" : "off") + ":" + std::to_string(PlayerPrefs::GetInt("Option_BGM")));
  });
  auto block = Block::OnChangeBlock.Subscribe([&](int id) { seen.push_back("block:" + std::to_string(id)); });
  auto level = GlobalData::DataTable::OnFloorLevelChange.Subscribe(
      [&](int no, int lv) { seen.push_back("level:" + std::to_string(no) + ":" + std::to_string(lv)); });
  auto gauge = UD::FloorData()[1].OnFloorGaugeChange.Subscribe([&] { seen.push_back("gauge"); });
  UD::Option::Option_BGM(false);
  UD::Option::Option_BGM(false);
  Block::Add(Block::ID::A, 150);
  // The event carries the clamped level 501, not the 600 asked for, and the repeated write sends
  // it again.
  UD::FloorData()[0].floor_level(600);
  UD::FloorData()[0].floor_level(600);
  UD::FloorData()[1].floor_gauge(0);
  EXPECT_EQ(seen,
            (std::vector<std::string>{"bgm:off:0", "bgm:off:0", "block:0", "level:0:501", "level:0:501", "gauge"}));
}

TEST_F(PlayerRecordTest, GaugesLiveInMemoryAndANewRunStartsThemAtZero) {
  UD::FloorData()[2].floor_gauge(12.5f);
  EXPECT_FLOAT_EQ(UD::FloorData()[2].floor_gauge(), 12.5f);
  // Setting a gauge must not create the same floor's level key as a side effect.
  EXPECT_FALSE(PlayerPrefs::HasKey("FloorLv003"));
  GlobalData::StartRun();
  EXPECT_FLOAT_EQ(UD::FloorData()[2].floor_gauge(), 0);
}

// A missing time gives the fallback silently, while an unreadable one gives it with a log line.
TEST_F(PlayerRecordTest, StoredTimesReadBackOrFallBackOnce) {
  auto at = engine::DateTime::FromCivil(2026, 12, 23, 8, 0, 0);
  auto fallback = engine::DateTime::FromCivil(2000, 1, 1);
  EXPECT_EQ(UD::ReadTime("UpdatedTime", fallback), fallback);
  // The stored text ends at whole seconds, so the 0.75 is dropped and the time read back equals
  // the original.
  UD::WriteTime("UpdatedTime", at.AddSeconds(0.75));
  EXPECT_EQ(PlayerPrefs::GetString("UpdatedTime"), "2026-12-23 08:00:00");
  EXPECT_EQ(UD::ReadTime("UpdatedTime", fallback), at);
  PlayerPrefs::SetString("AdNPCTime", "yesterday");
  EXPECT_EQ(UD::ReadTime("AdNPCTime", fallback), fallback);
  EXPECT_EQ(UD::ReadTime("AdNPCTime", fallback), fallback);
  // Covers the whole test: two reads of the bad text made one line, and the missing key made none.
  EXPECT_EQ(log.size(), 1u);
}

}  // namespace
