/*
 * Walks each track's steps once round the loop, repeating the pattern as needed, and appends one
 * event per frequency. Events come out track by track, not sorted by time across tracks.
 */
#include "synth/Sequencer.h"

#include <cmath>

namespace synth {

std::vector<NoteEvent> Sequencer::Events(const Recipe& recipe) {
  std::vector<NoteEvent> events;
  for (const auto& track : recipe.tracks) AddTrack(recipe, track, events);
  return events;
}

void Sequencer::AddTrack(const Recipe& recipe, const Track& track, std::vector<NoteEvent>& events) {
  const long patternSteps = static_cast<long>(track.steps.size());
  const long loopSteps = std::lround(recipe.bars * recipe.beatsPerBar / track.stepBeats);
  long first = 0;
  while (first < patternSteps && track.steps[static_cast<std::size_t>(first)].hold) ++first;
  // A track that is empty or all holds has no note to extend and yields nothing.
  if (first == patternSteps) return;

  const double stepSeconds = track.stepBeats * recipe.SecondsPerBeat();
  std::size_t sounding = events.size();  // first of the notes that a hold would extend
  for (long n = 0; n < loopSteps; ++n) {
    // Starting at the first step that is not a hold gives leading holds a note to extend: in a
    // loop of four steps with only step 0 a hold, positions run 1 to 4, and position 4 lengthens
    // the note from step 3.
    const long position = first + n;  // may pass the loop's end: those notes wrap round
    const Step& step = track.steps[static_cast<std::size_t>(position % patternSteps)];
    if (step.hold) {
      for (std::size_t i = sounding; i < events.size(); ++i) events[i].gate += stepSeconds;
      continue;
    }
    // A step without frequencies leaves this at the end of the list, so a hold after it extends
    // nothing.
    sounding = events.size();
    for (double frequency : step.frequencies) {
      events.push_back({track.instrument, position * stepSeconds, stepSeconds, frequency, step.velocity});
    }
  }
}

}  // namespace synth
