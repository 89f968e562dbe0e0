#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/media/Mixer.h"
#include "engine/backend/media/MixerAudioDevice.h"
#include "engine/backend/media/MixerClip.h"

namespace {

std::vector<std::string> RenderedClips() {
  std::vector<std::string> clips;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TOWERPOP_RENDERED_SOUNDS)) {
    if (entry.path().extension() == ".wav") clips.push_back(entry.path().string());
  }
  return clips;
}

// Decoding every clip the build rendered into a mixer opened at the given output rate
// (the game decodes each only when it is first played). A clip at another rate than
// the mixer's is resampled while it decodes, which is most of the cost. The case opens
// and closes its own mixer: one left open by an earlier case would keep its rate.
void BM_LoadAllRenderedClips(benchmark::State& state) {
  engine::Mixer::Close();
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(static_cast<int>(state.range(0)), AUDIO_S16SYS, 2, 1024) != 0) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  int frequency = 0;
  Mix_QuerySpec(&frequency, nullptr, nullptr);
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
  state.counters["rate"] = frequency;
  engine::Mixer::Close();
}
BENCHMARK(BM_LoadAllRenderedClips)->Arg(44100)->Arg(48000)->Unit(benchmark::kMillisecond);

// What a scene switch pays for its music: the loop decoded on its first play.
void BM_FirstPlayOfAMusicLoop(benchmark::State& state) {
  engine::Mixer::Close();
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  auto clip = engine::MixerClip::Load(TOWERPOP_RENDERED_SOUNDS "/BGM/bgm_title.wav");
  for (auto _ : state) {
    state.PauseTiming();
    {
      engine::MixerAudioDevice device;
      if (!device.open()) {
        state.SkipWithError("no mixer");
        break;
      }
      int channel = device.AcquireChannel();
      state.ResumeTiming();
      device.Play(channel, *clip, true, 1);
      state.PauseTiming();
      state.counters["decodedMiB"] = static_cast<double>(device.decodedBytes()) / (1 << 20);
    }
    state.ResumeTiming();
  }
  engine::Mixer::Close();
}
BENCHMARK(BM_FirstPlayOfAMusicLoop)->Unit(benchmark::kMillisecond);

}  // namespace
