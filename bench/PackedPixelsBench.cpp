// Prepared art waits packed and is unpacked at its first draw: how long packing and
// unpacking take on real art, against rasterising it again, and how small it packs.
//
//   PackedPixels/<Pack|Unpack|Rasterise>/<art>
// The counters give the packed size as a share of the pixels' bytes.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/backend/media/PackedPixels.h"

namespace {

struct Art {
  const char* name;
  const char* file;
  int width;  // as the game's window draws it
};

// The main screen's sky (the largest prepared raster), a prologue picture and a
// tutorial picture (the most detailed art).
const Art kArt[] = {{"sky", "Main/001_Background/sky_morning.svg", 546},
                    {"prologue", "Prologue/scene01_phone.svg", 546},
                    {"tutorial", "Tutorial/Tutorial_Main_000.svg", 415}};

SDL_Surface* Rasterise(const Art& art) {
  const std::string file = std::string(TOWERPOP_SOURCE_ASSETS) + "/" + art.file;
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, art.width, 0);
  SDL_RWclose(rw);
  if (!surface) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(surface);
  return rgba;
}

void SetShare(benchmark::State& state, const SDL_Surface* surface, const engine::PackedPixels& packed) {
  state.counters["packed_share"] = static_cast<double>(packed.bytes()) / (4.0 * surface->w * surface->h);
}

void BM_Pack(benchmark::State& state, const Art& art) {
  SDL_Surface* surface = Rasterise(art);
  if (!surface) return state.SkipWithError(art.file);
  engine::PackedPixels packed;
  for (auto _ : state) {
    packed = engine::PackedPixels::Pack(surface);
    benchmark::DoNotOptimize(packed.bytes());
  }
  SetShare(state, surface, packed);
  SDL_FreeSurface(surface);
}

void BM_Unpack(benchmark::State& state, const Art& art) {
  SDL_Surface* surface = Rasterise(art);
  if (!surface) return state.SkipWithError(art.file);
  const engine::PackedPixels packed = engine::PackedPixels::Pack(surface);
  if (packed.empty()) return state.SkipWithError("does not pack");
  for (auto _ : state) SDL_FreeSurface(packed.Unpack());
  SetShare(state, surface, packed);
  SDL_FreeSurface(surface);
}

void BM_Rasterise(benchmark::State& state, const Art& art) {
  for (auto _ : state) {
    SDL_Surface* surface = Rasterise(art);
    if (!surface) return state.SkipWithError(art.file);
    SDL_FreeSurface(surface);
  }
}

const bool kRegistered = [] {
  for (const Art& art : kArt) {
    const std::string name = art.name;
    benchmark::RegisterBenchmark(("PackedPixels/Pack/" + name).c_str(), BM_Pack, art)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("PackedPixels/Unpack/" + name).c_str(), BM_Unpack, art)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("PackedPixels/Rasterise/" + name).c_str(), BM_Rasterise, art)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
