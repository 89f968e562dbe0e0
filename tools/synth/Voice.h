#pragma once
#include <cstdint>

#include "synth/Envelope.h"
#include "synth/Wave.h"

namespace synth {

// How one sound is made: a waveform through an envelope, a pitch that may slide, and filters.
// Pitch ratios are relative to the note played: a note starts at `startRatio` times its
// frequency and slides to `endRatio` times it over `sweep` seconds (0: over the whole gate).
struct Voice {
  Wave wave = Wave::Sine;
  Envelope envelope;
  double gainDb = 0.0;
  double frequency = 440.0;  // used when no note is given (effects, drums)
  double startRatio = 1.0;
  double endRatio = 1.0;
  double sweep = 0.0;
  double lowPass = 0.0;  // Hz, 0 is off
  double highPass = 0.0;
  double vibratoRate = 0.0;   // Hz
  double vibratoDepth = 0.0;  // semitones
  double tremoloRate = 0.0;   // Hz
  double tremoloDepth = 0.0;  // 0..1
  double duration = 0.0;      // gate in seconds; 0 takes the length of the note played
  std::uint32_t seed = 1;
};

}  // namespace synth
