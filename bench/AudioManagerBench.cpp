#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "shell/Mgr_Audio.h"

namespace {

// The audio manager as the title screen makes it: all 48 clips loaded from the
// rendered files (nothing cached from an earlier iteration; their lengths come from
// the headers, and nothing is decoded until it plays), players created, the title
// music started on the headless device.
void BM_AudioManagerCreation(benchmark::State& state) {
  engine::PlayerPrefs::OpenInMemory();
  for (auto _ : state) {
    state.PauseTiming();
    {
      engine::Application app(std::make_unique<engine::HeadlessBackend>(),
                              {{TOWERPOP_SOURCE_ASSETS, TOWERPOP_GENERATED_ASSETS}, "", 60});
      app.world().ReplaceActiveScene("Title", 1);
      engine::Resources::ClearCache();
      state.ResumeTiming();
      benchmark::DoNotOptimize(Mgr_Audio::instance());
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  engine::PlayerPrefs::Close();
}
BENCHMARK(BM_AudioManagerCreation)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
