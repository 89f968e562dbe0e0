/*
 * Gives a note's level from its age: the held curve until the gate closes, then a straight fade
 * from the level reached.
 */
#include "synth/Envelope.h"

#include <algorithm>

namespace synth {

double Envelope::Held(double t) const {
  if (t < attack) return t / attack;
  const double sinceDecay = t - attack;
  if (sinceDecay < decay) return 1.0 - (1.0 - sustain) * (sinceDecay / decay);
  return sustain;
}

double Envelope::Level(double t, double gate) const {
  if (t < 0.0) return 0.0;
  if (t < gate) return Held(t);
  // Also keeps the division below from a zero release.
  if (release <= 0.0) return 0.0;
  const double fade = 1.0 - (t - gate) / release;
  return fade > 0.0 ? Held(gate) * fade : 0.0;
}

}  // namespace synth
