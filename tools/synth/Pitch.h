#pragma once
#include <optional>
#include <string>
#include <vector>

namespace synth {

// Note names in scientific pitch: a letter, optional # or b, an octave ("A4" is 440 Hz,
// "C#5", "Bb3").
std::optional<double> NoteFrequency(const std::string& name);

// A chord symbol ("C", "Am", "G7", "Fmaj7", "Dm7", "Esus4", "Bdim", "Cadd9", "F6") with its
// root in `octave`, the other notes stacked above it.
std::optional<std::vector<double>> ChordFrequencies(const std::string& symbol, int octave);

}  // namespace synth
