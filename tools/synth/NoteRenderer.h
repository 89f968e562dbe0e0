#pragma once
#include <vector>

#include "synth/Voice.h"

namespace synth {

// Where and how one note is written into a buffer. With `wrap`, samples past the buffer's end
// land at its beginning (music loops); without, they are dropped.
struct NoteTarget {
  std::vector<float>& samples;
  double sampleRate = 44100.0;
  bool wrap = false;
};

// Plays one note of a voice into a buffer: oscillator, pitch slide and vibrato, filters,
// envelope and tremolo, mixed in (added) at `start` seconds.
void RenderNote(const Voice& voice, double frequency, double start, double gate, double velocity, NoteTarget target);

double DecibelsToGain(double decibels);

}  // namespace synth
