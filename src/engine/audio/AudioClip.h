#pragma once
#include <string>

namespace engine {

// A sound loaded by path from a WAV or OGG file ("Sounds/SE/se_select"). Loading
// reads only its length; the device that plays it decodes it when it is first
// played (the headless one never does).
class AudioClip {
 public:
  AudioClip(std::string file, double length) : file_(std::move(file)), length_(length) {}

  const std::string& file() const { return file_; }
  double length() const { return length_; }  // seconds

 private:
  std::string file_;
  double length_;
};

}  // namespace engine
