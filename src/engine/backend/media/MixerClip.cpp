#include "engine/backend/media/MixerClip.h"

#include <SDL_mixer.h>

#include "engine/backend/media/Mixer.h"
#include "engine/io/AssetError.h"
#include "engine/io/Resources.h"

namespace engine {

MixerClip::~MixerClip() { Mix_FreeChunk(chunk_); }

std::shared_ptr<AudioClip> MixerClip::Load(const std::string& file) {
  if (!Mixer::EnsureOpen()) throw AssetError(file + ": no audio mixer to decode it");
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) throw AssetError(file + ": cannot be read as a sound: " + Mix_GetError());
  constexpr double kBytesPerSecond = Mixer::kFrequency * Mixer::kChannels * 2.0;  // 16-bit samples
  double length = chunk->alen / kBytesPerSecond;
  return std::make_shared<AudioClip>(file, std::make_shared<MixerClip>(chunk), length);
}

namespace {
const bool registered = [] {
  Resources::RegisterLoader<AudioClip>({"wav", "ogg"}, MixerClip::Load);
  return true;
}();
}  // namespace

}  // namespace engine
