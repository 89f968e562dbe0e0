#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

struct Mix_Chunk;

namespace engine {

// A sound decoded by SDL_mixer into the open mixer's format, as the mixer device
// plays it. This file is also the resource loader of WAV and OGG files: it reads
// a clip's length without decoding it wherever the file says (WAV).
class MixerClip {
 public:
  explicit MixerClip(Mix_Chunk* chunk) : chunk_(chunk) {}
  ~MixerClip();
  MixerClip(const MixerClip&) = delete;
  MixerClip& operator=(const MixerClip&) = delete;

  Mix_Chunk* chunk() const { return chunk_; }
  std::size_t bytes() const;
  // The largest sample of the first frame, 0 to 32768: how far from silence the clip begins.
  int startLevel() const;

  // Needs an open mixer; null (with SDL_mixer's error) when the file cannot be decoded.
  static std::unique_ptr<MixerClip> Decode(const std::string& file);
  // Throws AssetError when the file cannot be read as a sound.
  static std::shared_ptr<AudioClip> Load(const std::string& file);

 private:
  Mix_Chunk* chunk_;
};

}  // namespace engine
