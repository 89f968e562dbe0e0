#include <benchmark/benchmark.h>

#include <memory>

#include "PuzzlePlay.h"
#include "data/GlobalData.h"
#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/SceneManager.h"
#include "puzzle/Mgr_CoinUI.h"
#include "puzzle/Mgr_ComboUI.h"
#include "puzzle/Mgr_Playboard.h"
#include "puzzle/Mgr_TimerUI.h"

namespace {

using STATE = Mgr_Playboard::STATE;

// One frame of a running puzzle game: the real scene, 63 tiles with their idle
// and kind routines, the interface, the clock; every half second a group of four
// pops somewhere, so frames hold removals, explosions, replacements coming in,
// falls, landing matches and a running combo, as in a cascade.
void BM_PuzzleFrameInACascade(benchmark::State& state) {
  engine::Log::SetMinimumLevel(engine::LogLevel::Error);
  engine::PlayerPrefs::OpenInMemory();
  GlobalData::UserData::View_Tutorial_Game(true);
  {
    engine::Application app(std::make_unique<engine::HeadlessBackend>(),
                            {{TOWERPOP_SOURCE_ASSETS, TOWERPOP_GENERATED_ASSETS}, "", 60});
    engine::SceneManager::LoadNow("MainGame");
    while (!Mgr_Playboard::instance || Mgr_Playboard::instance->currentState() != STATE::PLAY) app.RunFrame();
    Mgr_Playboard& board = *Mgr_Playboard::instance;
    Mgr_TimerUI* timer = engine::FindObjectOfType<Mgr_TimerUI>();
    long frame = 0;
    for (auto _ : state) {
      if (frame % 30 == 0) {
        PopAGroup(board, static_cast<int>(frame / 30));
        timer->timer(timer->Max_Timer);  // the game never runs out
      }
      app.RunFrame();
      ++frame;
    }
    // Each finished combo pays a coin a group: the groups popped per second.
    const float groups = Mgr_CoinUI::instance()->count() + static_cast<float>(Mgr_ComboUI::instance()->Combocount());
    state.counters["groups/s"] = groups * 60 / static_cast<float>(frame);
  }
  engine::PlayerPrefs::Close();
}
BENCHMARK(BM_PuzzleFrameInACascade)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace
