/*
 * Declares a parser that turns recipe text into one Recipe through two static entry points; the
 * constructor is private, so callers never hold a parser. The line handlers share the recipe being
 * built, the line count, the header flag and the current track's kind and octave. The value
 * helpers are const, so they hand results back or write to the object passed in, not to that
 * state.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "synth/Recipe.h"

namespace synth {

// Reads the text recipe of one clip (the format is in docs/sounds.md). Every fault throws a
// RecipeError naming the file and the line.
class RecipeParser {
 public:
  static Recipe Parse(const std::string& text, const std::string& file);
  static Recipe Load(const std::string& path);

 private:
  using Args = std::vector<std::pair<std::string, std::string>>;

  explicit RecipeParser(const std::string& file);
  void ParseLine(const std::string& text);
  void ParseHeader(const std::string& word, const Args& args);
  void ParseVoice(const Args& args);
  void ParseInstrument(const std::vector<std::string>& words);
  void ParseTrack(const std::string& kind, const std::vector<std::string>& words);
  void ParseBars(const std::string& text);
  // Being const, this can read the track octave but cannot change it for the steps that follow.
  Step ParseStep(const std::string& token) const;
  void Finish();

  bool ApplyVoiceKey(Voice& voice, const std::string& key, const std::string& value) const;
  bool ApplyLayerKey(Layer& layer, const std::string& key, const std::string& value) const;
  Args SplitArgs(const std::vector<std::string>& words, std::size_t first) const;
  double Number(const std::string& key, const std::string& value) const;
  double Time(const std::string& key, const std::string& value) const;
  int Count(const std::string& key, const std::string& value, int least, int most) const;
  std::pair<double, double> Pair(const std::string& key, const std::string& value) const;
  double Frequency(const std::string& key, const std::string& value) const;  // Hz or a note name
  double Note(const std::string& token) const;
  // Marked noreturn, so a function with a result may end a path here without a return statement.
  [[noreturn]] void Fail(const std::string& message) const;

  Recipe recipe;
  int line = 0;
  bool hasHeader = false;
  std::string trackKind;
  int trackOctave = 4;
};

}  // namespace synth
