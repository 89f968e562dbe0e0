#include <benchmark/benchmark.h>

#include "data/DecimalScale.h"
#include "data/GlobalData.h"
#include "data/Util.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "platform/Expression.h"

namespace {

using UD = GlobalData::UserData;

// The shipped sheets, a fresh record and all six floors at the level cap.
void TowerAtTheCap() {
  engine::Resources::SetRoot(TOWERPOP_SOURCE_ASSETS);
  GlobalData::ForgetTables();
  engine::PlayerPrefs::OpenInMemory();
  UD::CurrentFloor(6);
  for (auto& floor : UD::FloorData()) floor.floor_level(501);
}

// What a price costs without the table: 500 big multiply-divides.
void BM_NextCostAtCapComputed(benchmark::State& state) {
  TowerAtTheCap();
  const auto& base = GlobalData::FloorCommonData::floor_cost_default();
  std::vector<DecimalScale> scales;
  for (const auto& [m, s] : GlobalData::FloorCommonData::floor_cost_multipiler())
    scales.push_back(DecimalScale::FromFloat(m));
  for (auto _ : state) {
    for (std::size_t no = 0; no < 6; ++no) {
      BigInteger c = ParseBigInteger(base[no]);
      for (int i = 0; i < 500; ++i) c = scales[no].Apply(c);
      benchmark::DoNotOptimize(c);
    }
  }
}
BENCHMARK(BM_NextCostAtCapComputed)->Unit(benchmark::kMicrosecond);

void BM_NextCostAtCapSixFloors(benchmark::State& state) {
  TowerAtTheCap();
  for (auto _ : state)
    for (const auto& floor : UD::FloorData()) benchmark::DoNotOptimize(floor.NextCost());
}
BENCHMARK(BM_NextCostAtCapSixFloors)->Unit(benchmark::kMicrosecond);

void BM_FloorCostGainAtCap(benchmark::State& state) {
  TowerAtTheCap();
  const auto& floor = UD::FloorData()[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(floor.floor_cost_gain());
}
BENCHMARK(BM_FloorCostGainAtCap)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// The yield without the table: the top floor's expression is the longest.
void BM_FloorCostGainAtCapComputed(benchmark::State& state) {
  TowerAtTheCap();
  int no = static_cast<int>(state.range(0));
  auto e = Expression::Parse(GlobalData::FloorCommonData::floor_cost_gain_exp()[no], {"L", "B"}, "bench");
  std::vector<BigInteger> values = {BigInteger(501), GlobalData::FloorCommonData::floor_cost_gain_cost_base()[no]};
  for (auto _ : state) benchmark::DoNotOptimize(e.Evaluate(values));
}
BENCHMARK(BM_FloorCostGainAtCapComputed)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// The start-up check evaluates every price and yield at every level.
void BM_ValidateSheets(benchmark::State& state) {
  TowerAtTheCap();
  for (auto _ : state) benchmark::DoNotOptimize(GlobalData::ValidateSheets());
}
BENCHMARK(BM_ValidateSheets)->Unit(benchmark::kMillisecond);

// What the main screen does for the whole tower: name, price and yield texts.
void BM_RefreshSixFloorTextsAtCap(benchmark::State& state) {
  TowerAtTheCap();
  for (auto _ : state) {
    for (const auto& floor : UD::FloorData()) {
      benchmark::DoNotOptimize(floor.floor_name());
      benchmark::DoNotOptimize(Util::numberFormat(floor.floor_cost_next()));
      benchmark::DoNotOptimize(Util::numberFormat(floor.floor_cost_gain()));
    }
  }
}
BENCHMARK(BM_RefreshSixFloorTextsAtCap)->Unit(benchmark::kMicrosecond);

}  // namespace
