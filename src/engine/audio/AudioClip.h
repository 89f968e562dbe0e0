#pragma once
#include <memory>
#include <string>

namespace engine {

// A clip's decoded sound, in the form of the device that decoded it (the SDL mixer's
// chunk, for one); only that device reads it.
class ClipSamples {
 public:
  virtual ~ClipSamples() = default;
};

// A sound loaded by path from a WAV or OGG file ("Sounds/SE/se_select"), decoded
// once into the mixer's format. The headless device plays nothing but needs the
// length, so a clip decodes in every backend. The decoder registers itself as the
// resource loader of these files.
class AudioClip {
 public:
  AudioClip(std::string file, std::shared_ptr<const ClipSamples> samples, double length)
      : file_(std::move(file)), samples_(std::move(samples)), length_(length) {}

  const std::string& file() const { return file_; }
  double length() const { return length_; }  // seconds
  const ClipSamples* samples() const { return samples_.get(); }

 private:
  std::string file_;
  std::shared_ptr<const ClipSamples> samples_;
  double length_;
};

}  // namespace engine
