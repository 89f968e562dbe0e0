#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<std::string> RenderedClips() {
  std::vector<std::string> clips;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TOWERPOP_RENDERED_SOUNDS)) {
    if (entry.path().extension() == ".wav") clips.push_back(entry.path().string());
  }
  return clips;
}

// Loading every clip the build rendered, as the game does on the title's first frame, into a
// mixer opened at the given output rate. A clip at another rate than the mixer's is resampled
// while it loads, which is most of the cost.
void BM_LoadAllRenderedClips(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(static_cast<int>(state.range(0)), AUDIO_S16SYS, 2, 1024) != 0) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  const auto clips = RenderedClips();
  for (auto _ : state) {
    std::vector<Mix_Chunk*> chunks;
    for (const auto& clip : clips) chunks.push_back(Mix_LoadWAV(clip.c_str()));
    state.PauseTiming();
    for (Mix_Chunk* chunk : chunks) {
      if (!chunk) state.SkipWithError(Mix_GetError());
      Mix_FreeChunk(chunk);
    }
    state.ResumeTiming();
  }
  state.counters["clips"] = static_cast<double>(clips.size());
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
BENCHMARK(BM_LoadAllRenderedClips)->Arg(44100)->Arg(48000)->Unit(benchmark::kMillisecond);

}  // namespace
