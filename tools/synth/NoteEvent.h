#pragma once

namespace synth {

// One note of a music loop, in seconds from the loop's start. A note may ring past the end of
// the loop: its tail is heard over the loop's beginning.
struct NoteEvent {
  int instrument = 0;
  double start = 0.0;
  double gate = 0.0;
  double frequency = 0.0;  // 0: the instrument's own pitch (drums)
  double velocity = 1.0;
};

}  // namespace synth
