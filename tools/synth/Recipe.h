#pragma once
#include <string>
#include <vector>

#include "synth/Voice.h"

namespace synth {

// A voice of an effect, placed in time, optionally repeated as a little run of notes.
struct Layer {
  Voice voice;
  double at = 0.0;  // seconds
  int repeat = 1;
  double every = 0.1;         // seconds between repeats
  std::vector<double> notes;  // frequencies, one per repeat (cycled); empty: the voice's pitch
  double transpose = 0.0;     // semitones added at each repeat
  double fade = 0.0;          // dB lost at each repeat
};

struct Instrument {
  std::string name;
  Voice voice;
  double echoBeats = 0.0;
  double feedback = 0.0;
};

// One step of a track: the frequencies it starts (none: rest), or a hold of the sounding notes.
struct Step {
  std::vector<double> frequencies;
  bool hold = false;
  double velocity = 1.0;
};

struct Track {
  int instrument = 0;
  double stepBeats = 1.0;
  std::vector<Step> steps;
  int line = 0;
};

struct Recipe {
  enum class Kind { Effect, Music };

  std::string file;
  Kind kind = Kind::Effect;
  double peakDb = -1.0;     // effects are normalised to this peak
  double rmsDb = -18.0;     // music is normalised to this loudness
  double ceilingDb = -1.0;  // music peaks are softly held under this
  std::vector<Layer> layers;

  double bpm = 120.0;
  int beatsPerBar = 4;
  int bars = 16;
  std::vector<Instrument> instruments;
  std::vector<Track> tracks;

  double SecondsPerBeat() const { return 60.0 / bpm; }
  double LoopSeconds() const { return bars * beatsPerBar * SecondsPerBeat(); }
};

}  // namespace synth
