#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

struct Mix_Chunk;

namespace engine {

// A clip decoded by SDL_mixer into the mixer's format. Every backend decodes this
// way (the headless device needs the clip's length), so this is the resource loader
// of WAV and OGG files.
class MixerClip : public ClipSamples {
 public:
  explicit MixerClip(Mix_Chunk* chunk) : chunk_(chunk) {}
  ~MixerClip() override;
  MixerClip(const MixerClip&) = delete;
  MixerClip& operator=(const MixerClip&) = delete;

  Mix_Chunk* chunk() const { return chunk_; }

  // Decodes a WAV or OGG file; throws AssetError when it cannot be read.
  static std::shared_ptr<AudioClip> Load(const std::string& file);

 private:
  Mix_Chunk* chunk_;
};

}  // namespace engine
