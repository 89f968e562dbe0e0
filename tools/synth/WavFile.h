#pragma once
#include <string>
#include <vector>

namespace synth {

// 16-bit PCM WAV. Writing takes mono samples in [-1, 1]; reading accepts any channel count
// (the checks read what the build rendered) and throws std::runtime_error naming the file.
struct WavFile {
  int sampleRate = 0;
  int channels = 0;
  std::vector<float> samples;  // interleaved, in [-1, 1)

  static void Write(const std::string& path, int sampleRate, const std::vector<float>& mono);
  static WavFile Read(const std::string& path);

  double Seconds() const;
};

}  // namespace synth
