#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>

#include "BenchStore.h"
#include "data/GlobalData.h"
#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/SceneManager.h"
#include "shell/Common.h"
#include "shell/Mgr_Idle.h"
#include "shell/Mgr_Popup.h"
#include "tower/Mgr_Floor_Addon.h"

namespace {

using engine::PlayerPrefs;
using UserData = GlobalData::UserData;
using Block = UserData::Resources::Block;

// The shipped main screen, headless, with all six floors built at the level cap,
// after its first frame. The store is opened by the caller, before.
class MainScreen {
 public:
  MainScreen()
      : app_(std::make_unique<engine::HeadlessBackend>(),
             engine::ApplicationConfig{{TOWERPOP_SOURCE_ASSETS, TOWERPOP_GENERATED_ASSETS}, "", 60}) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    GlobalData::ForgetTables();
    GlobalData::StartRun();
    UserData::CurrentFloor(6);
    for (auto& floor : UserData::FloorData()) floor.floor_level(501);
    Common::MonoSingletones();
    engine::SceneManager::LoadNow("Main");
    app_.RunFrame();
  }
  engine::World& world() { return app_.world(); }
  void Frame() { app_.RunFrame(); }

 private:
  engine::Application app_;
};

// One fixed step of the idle clock: six gauges advanced, each floor's handler
// redrawing its fill, and now and then a floor's payout (every second for floor 1,
// which has no blocks here and only drains). Goal: under 5 µs.
void BM_IdleClockFixedStepSixFloors(benchmark::State& state) {
  PlayerPrefs::OpenInMemory();
  {
    MainScreen screen;
    engine::Time& time = screen.world().time();
    engine::RoutineScheduler& routines = screen.world().routines();
    for (auto _ : state) {
      time.BeginFixedStep();
      routines.ResumeFixedStep();
      time.EndFixedStep();
    }
  }
  PlayerPrefs::Close();
}
BENCHMARK(BM_IdleClockFixedStepSixFloors)->Unit(benchmark::kMicrosecond);

void PrepareCatchUp() {
  {
    PlayerPrefs::Batch batch;
    for (int kind = 0; kind < 5; ++kind) Block::Count(kind, 99);
    UserData::Resources::Coin(0);
  }
  // Through zero, so that a gauge drawn full does not pay while it is set.
  for (auto& floor : UserData::FloorData()) {
    floor.floor_gauge(0);
    floor.floor_gauge(static_cast<float>(Mgr_Idle::kMaxAwaySeconds));
  }
}

// The bare store work of a catch-up: as many reads and writes, in one batch: block
// counts read and written, and the balance, a few hundred digits, once a floor.
void BareStoreWork(const engine::PrefsCounts& counts) {
  static const std::string coin(340, '7');
  const std::uint64_t coinWrites = Mgr_Floor_Addon::kFloors;
  PlayerPrefs::Batch batch;
  for (std::uint64_t i = 0; i < counts.reads; ++i)
    benchmark::DoNotOptimize(PlayerPrefs::GetInt(Block::BlockNames[i % 5], 0));
  for (std::uint64_t i = 0; i + coinWrites < counts.writes; ++i)
    PlayerPrefs::SetInt(Block::BlockNames[i % 5], static_cast<int>(99 - i % 99));
  for (std::uint64_t i = 0; i < coinWrites; ++i) PlayerPrefs::SetString("Coin", coin);
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Twenty hours away paid by the main screen's check: six floors at the level
// cap, floor 1 taking all 495 blocks held, in one commit of the store on a file.
// Each iteration also times the bare store work of the same reads and writes on
// the same file, so the two are compared under the same load of a shared
// machine: `bare_store_us` and `ratio` (goal: within 1.5).
void BM_CatchUpTwentyHoursSixFloorsAtCap(benchmark::State& state) {
  BenchStore store;
  if (!store.ok()) state.SkipWithError("the store did not open on a file");
  MainScreen screen;
  Mgr_Idle::instance()->isFocus = false;
  // No frame runs between payouts here, so no sound would ever end and every
  // payout's sound would take a new player; the mixer is not what is measured.
  UserData::Option::Option_SE(false);
  Mgr_Floor_Addon* tower = Mgr_Floor_Addon::instance();
  Popup_Ad* offer = Mgr_Popup::instance()->Ad.get();
  auto catchUp = [&] {
    PrepareCatchUp();
    engine::PrefsCounts before = PlayerPrefs::Counts();
    auto start = std::chrono::steady_clock::now();
    tower->CheckIdlePopup(false);
    double seconds = SecondsSince(start);
    engine::PrefsCounts after = PlayerPrefs::Counts();
    offer->Close();
    screen.Frame();  // as between two checks in the game: finished routines are cleared
    return std::make_pair(seconds, engine::PrefsCounts{after.reads - before.reads, after.writes - before.writes,
                                                       after.commits - before.commits});
  };
  const engine::PrefsCounts used = catchUp().second;
  double catchUpTotal = 0, bareTotal = 0;
  for (auto _ : state) {
    double seconds = catchUp().first;
    auto start = std::chrono::steady_clock::now();
    BareStoreWork(used);
    bareTotal += SecondsSince(start);
    catchUpTotal += seconds;
    state.SetIterationTime(seconds);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["reads"] = static_cast<double>(used.reads);
  state.counters["writes"] = static_cast<double>(used.writes);
  state.counters["commits"] = static_cast<double>(used.commits);
  state.counters["bare_store_us"] = bareTotal / n * 1e6;
  state.counters["ratio"] = catchUpTotal / bareTotal;
}
BENCHMARK(BM_CatchUpTwentyHoursSixFloorsAtCap)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
