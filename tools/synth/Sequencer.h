#pragma once
#include <vector>

#include "synth/NoteEvent.h"
#include "synth/Recipe.h"

namespace synth {

// Turns the tracks of a music recipe into notes. Each track repeats until the loop is full; a
// hold ('-') at a track's start carries the note from the loop's end across the seam.
class Sequencer {
 public:
  static std::vector<NoteEvent> Events(const Recipe& recipe);

 private:
  static void AddTrack(const Recipe& recipe, const Track& track, std::vector<NoteEvent>& events);
};

}  // namespace synth
