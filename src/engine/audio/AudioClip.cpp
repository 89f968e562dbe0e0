/*
 * Decodes a sound file into a mixer chunk, works out its length, and registers itself at static
 * initialisation as the loader for both extensions.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include "engine/audio/Mixer.h"
#include "engine/io/AssetError.h"
#include "engine/io/Resources.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& file) {
  if (!Mixer::EnsureOpen()) throw AssetError(file + ": no audio mixer to decode it");
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) throw AssetError(file + ": cannot be read as a sound: " + Mix_GetError());
  constexpr double kBytesPerSecond = Mixer::kFrequency * Mixer::kChannels * 2.0;  // 16-bit samples
  // The chunk is already in the mixer's output format, so bytes give time: at 44100 Hz stereo,
  // 88200 bytes would last 0.5 s.
  double length = chunk->alen / kBytesPerSecond;
  return std::make_shared<AudioClip>(file, std::shared_ptr<Mix_Chunk>(chunk, Mix_FreeChunk), length);
}

namespace {
const bool registered = [] {
  Resources::RegisterLoader<AudioClip>({"wav", "ogg"}, AudioClip::Load);
  return true;
}();
}  // namespace

}  // namespace engine
