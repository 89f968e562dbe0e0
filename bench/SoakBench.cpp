// Puzzle games played back to back in one process, as a long session plays them:
// the peak resident size after the first game and after the last. Memory that a
// game keeps after it ends shows as growth between the two.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "BenchStore.h"
#include "PuzzlePlay.h"
#include "data/GlobalData.h"
#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/SceneManager.h"
#include "engine/ui/Button.h"
#include "puzzle/Mgr_Playboard.h"

namespace {

using STATE = Mgr_Playboard::STATE;
constexpr const char* kRetry = "Canvas/6_Mgr_GameOver/2_Popup/11_Retry";

// The process's peak resident size in KiB, as the system counts it.
double PeakResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    std::istringstream words(line);
    std::string name;
    double kib = 0;
    words >> name >> kib;
    if (name == "VmHWM:") return kib;
  }
  return 0;
}

// Starts the peak count again from the present size, so that earlier benchmarks of
// the same process do not count.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

template <class Done>
void RunUntil(engine::Application& app, Done done) {
  while (!done()) app.RunFrame();
}

bool Playing() { return Mgr_Playboard::instance && Mgr_Playboard::instance->currentState() == STATE::PLAY; }

// One game from its countdown to the result: a group of four pops every half second
// until the clock runs out; the result pays into the record.
void PlayOneGame(engine::Application& app) {
  RunUntil(app, Playing);
  for (long frame = 0; Playing(); ++frame) {
    if (frame % 30 == 0) PopAGroup(*Mgr_Playboard::instance, static_cast<int>(frame / 30));
    app.RunFrame();
  }
  engine::GameObject* retry = nullptr;
  RunUntil(app, [&] { return (retry = engine::GameObject::Find(kRetry)) && retry->activeInHierarchy(); });
  retry->GetComponent<engine::Button>()->onClick.Raise();
}

void BM_PuzzleGamesBackToBack(benchmark::State& state) {
  engine::Log::SetMinimumLevel(engine::LogLevel::Error);
  const auto games = static_cast<int>(state.range(0));
  for (auto _ : state) {
    BenchStore store;
    GlobalData::UserData::View_Prologue(true);
    GlobalData::UserData::View_Tutorial_Main(true);
    GlobalData::UserData::View_Tutorial_Game(true);
    engine::Application app(std::make_unique<engine::HeadlessBackend>(),
                            {{TOWERPOP_SOURCE_ASSETS, TOWERPOP_GENERATED_ASSETS}, "", 60});
    ResetPeak();
    engine::SceneManager::LoadNow("MainGame");
    PlayOneGame(app);
    const double first = PeakResidentKiB();
    for (int n = 1; n < games; ++n) PlayOneGame(app);
    const double last = PeakResidentKiB();
    state.counters["peak_after_first_KiB"] = first;
    state.counters["peak_after_last_KiB"] = last;
    state.counters["growth_%"] = (last - first) * 100 / first;
  }
}
BENCHMARK(BM_PuzzleGamesBackToBack)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
