/*
 * Wraps a decoded SDL_mixer chunk, which it owns, and builds AudioClips for the resource loader.
 * Load needs only a clip's length: a WAV gives it from its header, while other files are decoded
 * in full to measure them and the samples are dropped again on return.
 */
#include "engine/backend/media/MixerClip.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/backend/media/Mixer.h"
#include "engine/backend/media/WavHeader.h"
#include "engine/io/AssetError.h"
#include "engine/io/Resources.h"

namespace engine {

MixerClip::~MixerClip() { Mix_FreeChunk(chunk_); }

std::size_t MixerClip::bytes() const { return chunk_->alen; }

int MixerClip::startLevel() const {
  int level = 0;
  const std::size_t frameBytes = sizeof(Sint16) * Mixer::kChannels;
  // A chunk without one whole frame counts as silent, which also keeps the reads below inside the
  // buffer.
  if (chunk_->alen < frameBytes) return 0;
  for (int c = 0; c < Mixer::kChannels; ++c) {
    Sint16 sample;
    std::memcpy(&sample, chunk_->abuf + c * sizeof(Sint16), sizeof sample);
    // Widened to int before abs, because -32768 has no positive counterpart in 16 bits.
    level = std::max(level, std::abs(static_cast<int>(sample)));
  }
  return level;
}

std::unique_ptr<MixerClip> MixerClip::Decode(const std::string& file) {
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  return chunk ? std::make_unique<MixerClip>(chunk) : nullptr;
}

std::shared_ptr<AudioClip> MixerClip::Load(const std::string& file) {
  if (auto length = WavHeader::Length(file)) return std::make_shared<AudioClip>(file, *length);
  // Other formats tell their length only once decoded.
  if (!Mixer::EnsureOpen()) throw AssetError(file + ": no audio mixer to decode it");
  auto decoded = Decode(file);
  if (!decoded) throw AssetError(file + ": cannot be read as a sound: " + Mix_GetError());
  // 44100 frames of two 2-byte samples make 176400 bytes a second, so 88200 bytes last 0.5 s.
  constexpr double kBytesPerSecond = Mixer::kFrequency * Mixer::kChannels * 2.0;  // 16-bit samples
  return std::make_shared<AudioClip>(file, decoded->bytes() / kBytesPerSecond);
}

namespace {
// Initialising this constant registers the loader, with no explicit call.
const bool registered = [] {
  Resources::RegisterLoader<AudioClip>({"wav", "ogg"}, MixerClip::Load);
  return true;
}();
}  // namespace

}  // namespace engine
