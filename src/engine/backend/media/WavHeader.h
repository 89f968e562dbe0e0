#pragma once
#include <optional>
#include <string>

namespace engine {

// The length of a PCM WAV file from its chunks, without reading its samples.
class WavHeader {
 public:
  // Seconds; none when the file is not a PCM WAV whose format and data chunks
  // are whole.
  static std::optional<double> Length(const std::string& file);
};

}  // namespace engine
