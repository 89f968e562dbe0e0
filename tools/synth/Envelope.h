#pragma once

namespace synth {

// Attack, decay, sustain, release; times in seconds, sustain a level in [0, 1].
// The gate is how long the note is held: release starts when it closes, from whatever level
// the envelope had reached, so a short note never jumps to the sustain level first.
struct Envelope {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 1.0;
  double release = 0.05;

  double Level(double t, double gate) const;
  // How long a note held for `gate` seconds keeps sounding.
  double Length(double gate) const { return gate + release; }

 private:
  double Held(double t) const;
};

}  // namespace synth
