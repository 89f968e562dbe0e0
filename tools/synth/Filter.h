#pragma once

namespace synth {

// A two-pole (12 dB per octave) low-pass made of two one-pole stages, gentle enough not to
// ring; the high-pass keeps what the low-pass removes. Enough to tame a saw or to shape noise
// into a hiss or a rumble.
class Filter {
 public:
  enum class Kind { LowPass, HighPass };

  Filter(Kind kind, double cutoff, double sampleRate);
  float Process(float input);

 private:
  Kind kind;
  float coefficient;
  float first = 0.0f;
  float second = 0.0f;
};

}  // namespace synth
