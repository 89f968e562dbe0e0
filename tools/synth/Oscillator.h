#pragma once
#include <cstdint>

#include "synth/Wave.h"

namespace synth {

// One running waveform. Square and saw are band-limited with PolyBLEP corrections so
// that high notes do not alias into hiss; noise is a seeded xorshift, so renders repeat exactly.
class Oscillator {
 public:
  Oscillator(Wave wave, std::uint32_t seed);

  // Advances by one sample at `frequency` Hz and returns a value in [-1, 1].
  float Next(double frequency, double sampleRate);

 private:
  float Shape(double step);
  float Noise();

  Wave wave;
  double phase = 0.0;
  std::uint32_t noiseState;
};

}  // namespace synth
