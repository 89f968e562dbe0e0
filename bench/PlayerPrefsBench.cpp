#include <benchmark/benchmark.h>

#include <string>

#include "BenchStore.h"
#include "engine/io/PlayerPrefs.h"

namespace {

using engine::PlayerPrefs;

// The game's usual write: one key changed, committed on its own. Wall-clock time,
// since the cost is in the file system as much as in this process.
void BM_PlayerPrefsSetInt(benchmark::State& state) {
  BenchStore store;
  if (!store.ok()) state.SkipWithError("the store did not open on a file");
  const std::string keys[] = {"Block_A", "Block_B", "Block_C", "Block_D", "Block_E"};
  int i = 0;
  for (auto _ : state) {
    PlayerPrefs::SetInt(keys[i % 5], i);
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlayerPrefsSetInt)->UseRealTime();

// Gold late in the game: a few hundred digits of text.
void BM_PlayerPrefsSetStringCoin(benchmark::State& state) {
  BenchStore store;
  if (!store.ok()) state.SkipWithError("the store did not open on a file");
  std::string coin(300, '7');
  int i = 0;
  for (auto _ : state) {
    coin.back() = static_cast<char>('0' + i++ % 10);
    PlayerPrefs::SetString("Coin", coin);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlayerPrefsSetStringCoin)->UseRealTime();

// A purchase: gold and three other keys in one batch; items are batches.
void BM_PlayerPrefsBatchOfFour(benchmark::State& state) {
  BenchStore store;
  if (!store.ok()) state.SkipWithError("the store did not open on a file");
  int i = 0;
  for (auto _ : state) {
    PlayerPrefs::Batch batch;
    PlayerPrefs::SetString("Coin", std::to_string(1000000 + i));
    PlayerPrefs::SetInt("FloorLv002", i % 500);
    PlayerPrefs::SetInt("Player_CurrentFloor", 1 + i % 6);
    PlayerPrefs::SetInt("SKILL_02_001", 1);
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlayerPrefsBatchOfFour)->UseRealTime();

void BM_PlayerPrefsGetInt(benchmark::State& state) {
  BenchStore store;
  PlayerPrefs::SetInt("Block_A", 3);
  for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefs::GetInt("Block_A", 0));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlayerPrefsGetInt);

}  // namespace
