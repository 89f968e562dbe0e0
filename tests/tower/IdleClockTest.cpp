/*
 * Checks the idle clock: how the time since the last save fills the gauges, how the main screen
 * pays it out and offers it again, and when the time is saved. The tests move the fake wall clock
 * or store an earlier time before Mgr_Idle is first used, because its creation reads the stored
 * time and then saves the current one. Times are stored in whole seconds, so expected values allow
 * for the lost fraction and for the clock's first step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "data/Util.h"
#include "engine/core/WallClock.h"
#include "engine/io/PlayerPrefs.h"
#include "shell/Mgr_Idle.h"
#include "shell/Mgr_Popup.h"
#include "tower/Mgr_Floor_Addon.h"
#include "tower/TowerScene.h"

using testing_support::TowerScene;
using Block = GlobalData::UserData::Resources::Block;

namespace {

constexpr float kStep = 0.02f;  // the clock's first step runs when it is made

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. On unreadable text
// the test is marked failed and a default time is returned.
engine::DateTime StoredTime() {
  auto text = engine::PlayerPrefs::GetString(Mgr_Idle::kUpdatedTimeKey, "");
  auto parsed = engine::DateTime::Parse(text);
  EXPECT_TRUE(parsed) << "stored \"" << text << "\"";
  return parsed.value_or(engine::DateTime());
}

engine::DateTime Now() { return engine::WallClock::Now(); }

TEST(IdleClockTest, AtStartEveryBuiltFloorGetsTheTimeAwayUpToTwentyHours) {
  struct Case {
    const char* name;
    std::optional<double> away;  // none: nothing stored (a first launch) or `text`
    const char* text;
    double added;  // plus the fraction of a second the stored time lacks, up to the cap
  } cases[] = {
      {"first launch", std::nullopt, nullptr, 0},   {"an hour", 3600, nullptr, 3600},
      {"25 hours", 25 * 3600, nullptr, 72000},      {"clock set back an hour", -3600, nullptr, -3600},
      {"unreadable", std::nullopt, "yesterday", 0},
  };
  for (const auto& c : cases) {
    TowerScene t;
    GlobalData::UserData::CurrentFloor(3);
    if (c.away) TowerScene::AwayFor(*c.away);
    if (c.text) engine::PlayerPrefs::SetString(Mgr_Idle::kUpdatedTimeKey, c.text);
    // The stored time has no fraction, so the absence measures longer by the part of the current
    // second that has already passed.
    double fraction = Now().SecondsSince(Now().WholeSeconds());
    // The first call makes the clock, so the floor count and the stored time had to be set before
    // it.
    Mgr_Idle::instance();
    for (int n = 1; n <= 6; ++n) {
      // The cap applies to the sum: 25 hours give 72000 with or without the fraction. A clock set
      // back has no such limit here and leaves the gauges at about -3600.
      float added = static_cast<float>(std::min(c.added + fraction, Mgr_Idle::kMaxAwaySeconds));
      float expected = n <= 3 ? added + kStep : 0;
      EXPECT_NEAR(TowerScene::record(n).floor_gauge(), expected, 0.01) << c.name << ", floor " << n;
    }
    // Only text that cannot be read is reported in the log; a missing time is a normal first
    // launch.
    EXPECT_EQ(t.h.LogContains("yesterday"), c.text != nullptr) << c.name;
  }
}

// Floor 2 pays 10 gold every 4 s; on a tower of one floor, floor 1 pays a block
// A as 10 gold and a block B as 30.
TEST(IdleClockTest, TheMainScreenPaysTheTimeAwayAndOffersItAgainAfterTenMinutes) {
  struct Case {
    const char* name;
    int built;
    double away;
    int blocksA, blocksB;
    bool incomeSkill;
    int base;  // the gold of the check, before the income bonus
    int paid;
    bool popup;
  } cases[] = {
      {"8 minutes", 2, 480, 0, 0, false, 1200, 1200, false},
      {"11 minutes", 2, 660, 0, 0, false, 1650, 1650, true},
      {"11 minutes with the income skill", 2, 660, 0, 0, true, 1650, 2475, true},
      {"an hour for 10 gold", 1, 3600, 1, 0, false, 10, 10, false},
      {"an hour for 30 gold", 1, 3600, 0, 1, false, 30, 30, true},
  };
  // 480 s are 120 cycles of 4 s, or 1200 gold; 660 s are 165 cycles, or 1650, and 2475 with the
  // bonus. The clock's first step lifts the gauge just over the last whole cycle, which would
  // otherwise stay unpaid.
  for (const auto& c : cases) {
    TowerScene t;
    Block::Count(Block::ID::A, c.blocksA);
    Block::Count(Block::ID::B, c.blocksB);
    GlobalData::SkillTable::Skills().at(GlobalData::SkillTable::SkillID::SKILL_06_001).isAcheive(c.incomeSkill);
    TowerScene::AwayFor(c.away);
    t.Open(c.built);
    EXPECT_EQ(TowerScene::coin(), c.paid) << c.name;
    EXPECT_EQ(t.offlinePopupOpen(), c.popup) << c.name;
    EXPECT_EQ(Mgr_Popup::instance()->PopupStack(), c.popup ? 1 : 0) << c.name;
    EXPECT_LT(TowerScene::record(c.built).floor_gauge(), 4.1f) << c.name << ": the cycles are drained";
    if (c.popup) {
      // The popup shows the sum before the bonus, 1650 even where 2475 was paid.
      EXPECT_EQ(Mgr_Popup::instance()->Ad->Coin->text(), Util::numberFormat(c.base)) << c.name;
    }
    // The log line depends on the length of the absence alone: an hour that earned 10 gold is
    // logged though no popup opens.
    EXPECT_EQ(t.h.LogContains("offline gold: " + Util::numberFormat(c.base)), c.away > 600) << c.name;
  }
}

TEST(IdleClockTest, TheCheckPaysEveryFloorInOneCommit) {
  TowerScene t;
  t.Open(6);
  t.StopClock();
  for (int kind = 0; kind < 5; ++kind) Block::Count(kind, 99);
  // Far more seconds than floor 1 needs for its 5 * 99 = 495 blocks, so every one of them is
  // exchanged.
  for (int n = 1; n <= 6; ++n) TowerScene::record(n).floor_gauge(72000);
  engine::PrefsCounts before = engine::PlayerPrefs::Counts();
  Mgr_Floor_Addon::instance()->CheckIdlePopup(false);
  engine::PrefsCounts after = engine::PlayerPrefs::Counts();
  EXPECT_EQ(after.commits - before.commits, 1u);
  EXPECT_EQ(after.writes - before.writes, 495u + 6u) << "every block taken, and the gold once a floor";
  for (int kind = 0; kind < 5; ++kind) EXPECT_EQ(Block::Count(kind), 0);
}

TEST(IdleClockTest, TwentyOneHoursAwayPayWhatTwentyPay) {
  auto gain = [](double hours) {
    TowerScene t;
    // Floor 1 runs out of its 99 blocks long before 19 hours are over, so the gain from 19 to 20
    // hours comes from floors 2 and 3.
    Block::Count(Block::ID::D, 99);
    TowerScene::AwayFor(hours * 3600);
    t.Open(3);
    return TowerScene::coin();
  };
  BigInteger g19 = gain(19), g20 = gain(20), g21 = gain(21);
  EXPECT_LT(g19, g20);
  EXPECT_EQ(g21, g20);
}

TEST(IdleClockTest, AFocusReturnPaysTheAwayTimeWithoutThePopupAndSavesTheTimeAtOnce) {
  TowerScene t;
  t.Open(2);
  t.h.Focus(false);
  // A frame runs so that the loss of focus is handled, and its time saved, before the wall clock
  // jumps.
  t.h.Frames(1);
  BigInteger before = TowerScene::coin();
  t.h.backend().MoveWallClock(2 * 3600);
  t.h.Focus(true);
  t.h.Frames(1);
  EXPECT_FALSE(t.offlinePopupOpen());
  EXPECT_EQ(StoredTime(), Now().WholeSeconds()) << "a crash now must not pay the absence twice";
  t.h.Frames(2);
  // 7200 s are 1800 cycles of 10 gold, 18000 in all. The upper bound leaves room for one more
  // cycle from the frames that ran meanwhile.
  EXPECT_GE(TowerScene::coin() - before, 2 * 3600 / 4 * 10);
  EXPECT_LT(TowerScene::coin() - before, 2 * 3600 / 4 * 10 + 20);
}

TEST(IdleClockTest, AClockSetBackHoldsProductionUntilTheGaugesClimbBack) {
  TowerScene t;
  TowerScene::AwayFor(-3600);
  t.Open(2);
  // Five seconds bring the gauge from about -3600 to about -3595, still far below a first cycle.
  t.h.Seconds(5);
  EXPECT_EQ(TowerScene::coin(), 0);
  EXPECT_LT(TowerScene::record(2).floor_gauge(), -3590);
  t.h.Focus(false);
  t.h.Frames(1);
  // 3620 s more lift the gauge to about 25, enough for some cycles of 4 s, which the next frames
  // pay out.
  t.h.backend().MoveWallClock(3620);
  t.h.Focus(true);
  t.h.Frames(3);
  EXPECT_GT(TowerScene::coin(), 0);
  EXPECT_LT(TowerScene::record(2).floor_gauge(), 4.1f);
}

TEST(IdleClockTest, TheTimeIsSavedEveryMinuteWithFocusAndAtQuit) {
  TowerScene t;
  Mgr_Idle::instance();
  engine::DateTime start = Now();
  EXPECT_EQ(StoredTime(), start.WholeSeconds()) << "saved when the clock is made";
  t.h.Seconds(30);
  EXPECT_EQ(StoredTime(), start.WholeSeconds());
  // 61 s have now passed in all, just beyond the one-minute save, so the stored time is about 60 s
  // after the start.
  t.h.Seconds(31);
  EXPECT_NEAR(StoredTime().SecondsSince(start), 60, 1);
  t.h.Focus(false);
  t.h.Frames(1);
  engine::DateTime lost = Now().WholeSeconds();
  EXPECT_EQ(StoredTime(), lost);
  // Long enough for two autosaves if the clock kept saving in the background.
  t.h.Seconds(125);
  EXPECT_EQ(StoredTime(), lost) << "no autosave without focus";
  t.h.app().Shutdown();
  EXPECT_EQ(StoredTime(), Now().WholeSeconds());
}

TEST(IdleClockTest, TheVisitorsLastVisitDefaultsToTenMinutesBeforeTheClockWasMade) {
  TowerScene t;
  Mgr_Idle* idle = Mgr_Idle::instance();
  // Worked out at once, while the wall clock still shows the moment the clock was made.
  const engine::DateTime tenMinutesBefore = Now().WholeSeconds().AddSeconds(-600);
  EXPECT_EQ(idle->AdNPCTimer(), tenMinutesBefore);
  t.h.Seconds(3);
  EXPECT_EQ(idle->AdNPCTimer(), tenMinutesBefore) << "the default does not follow the clock";
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(Mgr_Idle::kAdNPCTimeKey)) << "a default is not written";
  engine::DateTime visit = engine::DateTime::FromCivil(2026, 5, 1, 12, 30, 15.5);
  idle->AdNPCTimer(visit);
  // The half second is dropped in the stored text, so reading the visit back gives 12:30:15.
  EXPECT_EQ(engine::PlayerPrefs::GetString(Mgr_Idle::kAdNPCTimeKey), "2026-05-01 12:30:15");
  EXPECT_EQ(idle->AdNPCTimer(), visit.WholeSeconds());
}

}  // namespace
