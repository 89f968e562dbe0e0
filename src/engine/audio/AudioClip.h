#pragma once
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

// A sound loaded by path from a WAV or OGG file ("Sounds/SE/se_select"), decoded
// once into the mixer's format. The headless device plays nothing but needs the
// length, so a clip decodes in every backend.
class AudioClip {
 public:
  AudioClip(std::string file, std::shared_ptr<Mix_Chunk> samples, double length)
      : file_(std::move(file)), samples_(std::move(samples)), length_(length) {}

  const std::string& file() const { return file_; }
  double length() const { return length_; }  // seconds
  Mix_Chunk* samples() const { return samples_.get(); }

  // Decodes a WAV or OGG file; throws AssetError when it cannot be read.
  static std::shared_ptr<AudioClip> Load(const std::string& file);

 private:
  std::string file_;
  std::shared_ptr<Mix_Chunk> samples_;
  double length_;
};

}  // namespace engine
