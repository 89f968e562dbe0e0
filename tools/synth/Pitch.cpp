/*
 * Turns note names and chord symbols into frequencies by way of MIDI numbers. Both share one root
 * parser, and text that does not fit yields nullopt, leaving the error message to the caller.
 */
#include "synth/Pitch.h"

#include <cmath>
#include <map>

namespace synth {

namespace {

struct Root {
  int semitone = 0;        // from C
  std::size_t length = 0;  // characters used
};

// Leaves the rest of the text to the caller, which finds it at `length`: "Bb3" gives semitone 10
// and length 2.
std::optional<Root> ParseRoot(const std::string& text) {
  static const int letters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
  Root root{letters[text[0] - 'A'], 1};
  if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
    root.semitone += text[1] == '#' ? 1 : -1;
    root.length = 2;
  }
  return root;
}

double MidiFrequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

}  // namespace

std::optional<double> NoteFrequency(const std::string& name) {
  const auto root = ParseRoot(name);
  // Exactly one character, the octave digit, may follow the root.
  if (!root || root->length + 1 != name.size()) return std::nullopt;
  const char digit = name[root->length];
  if (digit < '0' || digit > '8') return std::nullopt;
  // A4 gives (4 + 1) * 12 + 9 = 69, which is 440 Hz.
  return MidiFrequency((digit - '0' + 1) * 12 + root->semitone);
}

std::optional<std::vector<double>> ChordFrequencies(const std::string& symbol, int octave) {
  static const std::map<std::string, std::vector<int>> qualities = {
      {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}}, {"sus2", {0, 2, 7}}, {"sus4", {0, 5, 7}},  {"dim", {0, 3, 6}},
      {"add9", {0, 4, 7, 14}}, {"6", {0, 4, 7, 9}}, {"m6", {0, 3, 7, 9}}};
  const auto root = ParseRoot(symbol);
  if (!root) return std::nullopt;
  // What follows the root names the quality: "Am7" leaves "m7", and a bare "C" leaves the empty
  // key, a major chord.
  const auto quality = qualities.find(symbol.substr(root->length));
  if (quality == qualities.end()) return std::nullopt;
  std::vector<double> frequencies;
  for (int interval : quality->second) {
    frequencies.push_back(MidiFrequency((octave + 1) * 12 + root->semitone + interval));
  }
  return frequencies;
}

}  // namespace synth
