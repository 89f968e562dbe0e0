/*
 * Reads a recipe's text line by line into a `Recipe`, throwing a `RecipeError` at the first fault.
 * The header line comes first and fixes the kind, which decides whether voices or instruments and
 * tracks may follow. Lines of bars extend the latest track, so the parser remembers that track's
 * kind and octave between lines. Values pass through small typed readers that check ranges as they
 * convert, and `Finish` makes the checks that need the whole text.
 */
#include "synth/RecipeParser.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "synth/Pitch.h"
#include "synth/RecipeError.h"

namespace synth {

namespace {

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// A leading separator gives an empty first part, while a trailing one adds nothing: "|a b|"
// becomes "" and "a b".
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

// A comment starts at a '#' that begins a word, so sharps in note names ("F#5") survive.
std::string WithoutComment(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(text[i - 1])))) return text.substr(0, i);
  }
  return text;
}

// The whole text must be used up, so "5x" fails, and so do infinities and NaN, which strtod would
// accept.
bool ParseDouble(const std::string& text, double& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() && std::isfinite(value);
}

// Guards the renderer against a typing slip such as bars=16000, which would fill the memory.
constexpr int kLongestSeconds = 600;

}  // namespace

// Lines are counted before they are parsed, blank and comment lines included, so that errors carry
// the number an editor shows, starting at 1.
Recipe RecipeParser::Parse(const std::string& text, const std::string& file) {
  RecipeParser parser(file);
  std::istringstream in(text);
  for (std::string lineText; std::getline(in, lineText);) {
    ++parser.line;
    parser.ParseLine(WithoutComment(lineText));
  }
  parser.Finish();
  return parser.recipe;
}

// Binary mode keeps the carriage returns of Windows line ends; `Words` later drops them as white
// space.
Recipe RecipeParser::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RecipeError(path, 0, "cannot open the recipe");
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

RecipeParser::RecipeParser(const std::string& file) { recipe.file = file; }

void RecipeParser::ParseLine(const std::string& text) {
  const auto words = Words(text);
  if (words.empty()) return;
  const std::string& word = words[0];
  // Passes on the raw text rather than the words, since a '|' may touch the steps beside it. This
  // comes before the header check because `ParseBars` does its own check for a track.
  if (word[0] == '|') return ParseBars(text);
  if (word == "sound" || word == "music") return ParseHeader(word, SplitArgs(words, 1));
  if (!hasHeader) Fail("a recipe starts with 'sound' or 'music', not '" + word + "'");
  const bool music = recipe.kind == Recipe::Kind::Music;
  if (word == "voice" && !music) return ParseVoice(SplitArgs(words, 1));
  if (word == "instrument" && music) return ParseInstrument(words);
  if ((word == "notes" || word == "chords" || word == "hits") && music) return ParseTrack(word, words);
  Fail("'" + word + "' does not belong in a " + (music ? "music" : "sound") + " recipe");
}

// `peak` is open to both kinds; the other keys count as unknown in a sound. Range checks wait
// until all keys are read, because the loop's length depends on three of them together.
void RecipeParser::ParseHeader(const std::string& word, const Args& args) {
  if (hasHeader) Fail("a second '" + word + "' line");
  hasHeader = true;
  recipe.kind = word == "music" ? Recipe::Kind::Music : Recipe::Kind::Effect;
  for (const auto& [key, value] : args) {
    if (key == "peak") recipe.peakDb = Number(key, value);
    else if (key == "rms" && word == "music") recipe.rmsDb = Number(key, value);
    else if (key == "ceiling" && word == "music") recipe.ceilingDb = Number(key, value);
    else if (key == "bpm" && word == "music") recipe.bpm = Time(key, value);
    else if (key == "beats" && word == "music") recipe.beatsPerBar = Count(key, value, 1, 32);
    else if (key == "bars" && word == "music") recipe.bars = Count(key, value, 1, 1000);
    else Fail("unknown key '" + key + "' for '" + word + "'");
  }
  if (recipe.peakDb >= 0.0 || recipe.ceilingDb >= 0.0) Fail("peaks must stay below 0 dBFS");
  // Must precede the length check: `Time` lets a bpm of 0 through, and `LoopSeconds` divides by
  // it.
  if (recipe.bpm < 10.0 || recipe.bpm > 1000.0) Fail("'bpm' must be between 10 and 1000");
  // For example, 1000 bars of 4 beats at 120 bpm would last 2000 seconds and are refused.
  if (recipe.kind == Recipe::Kind::Music && recipe.LoopSeconds() > kLongestSeconds) {
    Fail("a loop longer than " + std::to_string(kLongestSeconds) + " s");
  }
}

void RecipeParser::ParseVoice(const Args& args) {
  Layer layer;
  // Seeding from the line number gives voices on different lines their own noise, yet the same
  // recipe renders the same each time. The unsigned product may wrap.
  layer.voice.seed = static_cast<std::uint32_t>(line) * 2654435761u;
  layer.voice.duration = 0.2;
  for (const auto& [key, value] : args) {
    // Each helper returns false for a key it does not know, so a key is unknown once both have
    // declined it.
    if (!ApplyLayerKey(layer, key, value) && !ApplyVoiceKey(layer.voice, key, value)) {
      Fail("unknown key '" + key + "' for 'voice'");
    }
  }
  if (layer.voice.duration <= 0.0) Fail("a voice needs a positive 'dur'");
  // The end of the last repeat, release included: 3 repeats every 0.1 s of a 0.2 s voice with a
  // 0.05 s release end at 0.2 + 0.25 = 0.45 s.
  const double end = layer.at + (layer.repeat - 1) * layer.every + layer.voice.envelope.Length(layer.voice.duration);
  if (end > kLongestSeconds) Fail("a sound longer than " + std::to_string(kLongestSeconds) + " s");
  recipe.layers.push_back(layer);
}

void RecipeParser::ParseInstrument(const std::vector<std::string>& words) {
  // An '=' in the second word means the name was left out and the settings began at once.
  if (words.size() < 2 || words[1].find('=') != std::string::npos) Fail("an instrument needs a name");
  // Tracks find their instrument by name, so names must be unique.
  for (const auto& other : recipe.instruments) {
    if (other.name == words[1]) Fail("a second instrument named '" + words[1] + "'");
  }
  Instrument instrument{words[1], {}, 0.0, 0.0};
  instrument.voice.seed = static_cast<std::uint32_t>(line) * 2654435761u;
  for (const auto& [key, value] : SplitArgs(words, 2)) {
    if (key == "echo") instrument.echoBeats = Time(key, value);
    else if (key == "feedback") instrument.feedback = Time(key, value);
    else if (!ApplyVoiceKey(instrument.voice, key, value)) Fail("unknown key '" + key + "' for 'instrument'");
  }
  // `Time` has already refused negative values, so the upper bound is enough here.
  if (instrument.feedback > 0.9) Fail("'feedback' must be in [0, 0.9]");
  recipe.instruments.push_back(instrument);
}

// Reads the instrument name, then the settings, then any bars on the same line. The kind and
// octave are kept in members because `ParseStep` needs them for the bars of later lines too.
void RecipeParser::ParseTrack(const std::string& kind, const std::vector<std::string>& words) {
  if (words.size() < 2) Fail("'" + kind + "' needs an instrument name");
  Track track;
  track.line = line;
  track.instrument = -1;
  for (std::size_t i = 0; i < recipe.instruments.size(); ++i) {
    if (recipe.instruments[i].name == words[1]) track.instrument = static_cast<int>(i);
  }
  if (track.instrument < 0) Fail("no instrument named '" + words[1] + "' (declare it first)");
  trackKind = kind;
  trackOctave = 4;
  // The settings end at the first word that starts with '|'; without one, the whole line is
  // settings.
  std::vector<std::string> head(words.begin(), words.end());
  std::size_t barsAt = head.size();
  for (std::size_t i = 2; i < head.size(); ++i) {
    if (head[i][0] == '|') {
      barsAt = i;
      break;
    }
  }
  head.resize(barsAt);
  for (const auto& [key, value] : SplitArgs(head, 2)) {
    if (key == "step") track.stepBeats = Time(key, value);
    else if (key == "octave" && kind == "chords") trackOctave = Count(key, value, 0, 8);
    else Fail("unknown key '" + key + "' for '" + kind + "'");
  }
  // With 4 beats, a step of 0.5 gives 8 steps a bar, while 0.75 gives 5.33 and is refused. The
  // tolerance admits fractions such as 1/3, which are not exact in binary.
  const double perBar = recipe.beatsPerBar / track.stepBeats;
  if (track.stepBeats <= 0.0 || std::fabs(perBar - std::round(perBar)) > 1e-9) {
    Fail("a step of " + std::to_string(track.stepBeats) + " beats does not divide a bar");
  }
  // The track must be stored before its bars are read, because `ParseBars` appends to the last
  // one.
  recipe.tracks.push_back(track);
  const auto bar = words.begin() + static_cast<long>(barsAt);
  std::string rest;
  // Rejoined with spaces so that bars on this line take the same path as those on lines of their
  // own.
  for (auto word = bar; word != words.end(); ++word) rest += *word + " ";
  if (!rest.empty()) ParseBars(rest);
}

// Appends to the latest track, so its steps may run over several lines. The bar length is worked
// out again from the track's step, which `ParseTrack` has found to divide the bar.
void RecipeParser::ParseBars(const std::string& text) {
  if (recipe.tracks.empty() || trackKind.empty()) Fail("bars ('|') must follow a notes, chords or hits line");
  Track& track = recipe.tracks.back();
  const auto perBar = static_cast<std::size_t>(std::lround(recipe.beatsPerBar / track.stepBeats));
  for (const auto& bar : Split(text, '|')) {
    const auto tokens = Words(bar);
    // Empty parts come from the opening '|' or from two in a row, and are not bars.
    if (tokens.empty()) continue;
    if (tokens.size() != perBar) {
      Fail("a bar of " + std::to_string(tokens.size()) + " steps; this track needs " + std::to_string(perBar) + " (\"" +
           bar + "\")");
    }
    for (const auto& token : tokens) track.steps.push_back(ParseStep(token));
  }
}

Step RecipeParser::ParseStep(const std::string& token) const {
  Step step;
  // A rest is a step with no frequencies and no hold.
  if (token == ".") return step;
  // Hits cannot be held, so there a "-" falls through to the lookup and is reported as no hit.
  if (token == "-" && trackKind != "hits") {
    step.hold = true;
    return step;
  }
  if (trackKind == "hits") {
    static const std::map<std::string, double> hits = {{"x", 0.7}, {"X", 1.0}, {"o", 0.4}};
    const auto hit = hits.find(token);
    if (hit == hits.end()) Fail("'" + token + "' is not a hit (x, X, o or .)");
    // Zero asks for the instrument's own pitch; leaving the list empty would make the hit a rest.
    step.frequencies.push_back(0.0);
    step.velocity = hit->second;
  } else if (trackKind == "chords") {
    const auto chord = ChordFrequencies(token, trackOctave);
    if (!chord) Fail("'" + token + "' is not a chord (C, Am, G7, Fmaj7, Dm7, Esus4, Bdim, Cadd9, F6)");
    step.frequencies = *chord;
  } else {
    // "C4+E4" starts both notes in one step.
    for (const auto& name : Split(token, '+')) step.frequencies.push_back(Note(name));
  }
  return step;
}

void RecipeParser::Finish() {
  if (!hasHeader) Fail("empty recipe: it needs a 'sound' or 'music' line");
  if (recipe.kind == Recipe::Kind::Effect) {
    if (recipe.layers.empty()) Fail("a sound needs at least one 'voice'");
    return;
  }
  if (recipe.tracks.empty()) Fail("music needs at least one track");
  for (const auto& track : recipe.tracks) {
    // 16 bars of 4 beats in steps of 1 make 64 steps: a track of 16 repeats four times, one of 12
    // does not fit. Zero steps are caught first, since the remainder would divide by them.
    const double loopSteps = recipe.bars * recipe.beatsPerBar / track.stepBeats;
    const auto steps = static_cast<long>(track.steps.size());
    if (steps == 0 || std::lround(loopSteps) % steps != 0) {
      // Thrown directly because `Fail` would name the last line read instead of the track's own.
      throw RecipeError(recipe.file, track.line,
                        "the track's " + std::to_string(steps) + " steps do not repeat evenly over " +
                            std::to_string(recipe.bars) + " bars");
    }
  }
}

// Sets one voice setting and returns false for an unknown key, so the caller can report it under
// its own word. A known key with a bad value throws.
bool RecipeParser::ApplyVoiceKey(Voice& voice, const std::string& key, const std::string& value) const {
  if (key == "wave") {
    static const std::map<std::string, Wave> waves = {{"sine", Wave::Sine},
                                                      {"square", Wave::Square},
                                                      {"saw", Wave::Saw},
                                                      {"triangle", Wave::Triangle},
                                                      {"noise", Wave::Noise}};
    const auto wave = waves.find(value);
    if (wave == waves.end()) Fail("'" + value + "' is not a wave (sine, square, saw, triangle, noise)");
    voice.wave = wave->second;
  } else if (key == "pitch") {
    // "A4>A5" slides from 440 to 880 Hz, an end ratio of 2. Without an arrow the target is the
    // pitch itself and the ratio stays 1.
    const auto arrow = value.find('>');
    voice.frequency = Frequency(key, value.substr(0, arrow));
    const double target = arrow == std::string::npos ? voice.frequency : Frequency(key, value.substr(arrow + 1));
    // Zero would break the division below and the power in the renderer's slide.
    if (voice.frequency <= 0.0 || target <= 0.0) Fail("a pitch must be above 0 Hz");
    voice.endRatio = target / voice.frequency;
  } else if (key == "bend") {
    // Semitones become a ratio: a bend of -12 starts at 2^-1 = 0.5, an octave below the pitch.
    voice.startRatio = std::pow(2.0, Number(key, value) / 12.0);
  } else if (key == "sweep") voice.sweep = Time(key, value);
  else if (key == "attack") voice.envelope.attack = Time(key, value);
  else if (key == "decay") voice.envelope.decay = Time(key, value);
  else if (key == "release") voice.envelope.release = Time(key, value);
  else if (key == "sustain") {
    voice.envelope.sustain = Number(key, value);
    if (voice.envelope.sustain < 0.0 || voice.envelope.sustain > 1.0) Fail("'sustain' must be in [0, 1]");
  } else if (key == "gain") voice.gainDb = Number(key, value);
  else if (key == "lowpass") voice.lowPass = Time(key, value);
  else if (key == "highpass") voice.highPass = Time(key, value);
  else if (key == "dur") voice.duration = Time(key, value);
  else if (key == "vibrato") std::tie(voice.vibratoRate, voice.vibratoDepth) = Pair(key, value);
  else if (key == "tremolo") {
    std::tie(voice.tremoloRate, voice.tremoloDepth) = Pair(key, value);
    if (voice.tremoloDepth > 1.0) Fail("a tremolo depth must be in [0, 1]");
  } else return false;
  return true;
}

// Same contract as `ApplyVoiceKey`. `transpose` and `fade` use `Number` because they may be
// negative, unlike the times.
bool RecipeParser::ApplyLayerKey(Layer& layer, const std::string& key, const std::string& value) const {
  if (key == "at") layer.at = Time(key, value);
  else if (key == "repeat") layer.repeat = Count(key, value, 1, 1000);
  else if (key == "every") layer.every = Time(key, value);
  else if (key == "transpose") layer.transpose = Number(key, value);
  else if (key == "fade") layer.fade = Number(key, value);
  else if (key == "notes") {
    for (const auto& name : Split(value, ',')) layer.notes.push_back(Note(name));
  } else return false;
  return true;
}

// Splits at the first '='. Pairs keep their order and duplicates stay, so a repeated setting takes
// its last value, while repeated `notes` add up. An empty value passes here and is left to the
// reader of that key.
RecipeParser::Args RecipeParser::SplitArgs(const std::vector<std::string>& words, std::size_t first) const {
  Args args;
  for (std::size_t i = first; i < words.size(); ++i) {
    const auto equals = words[i].find('=');
    if (equals == std::string::npos || equals == 0) Fail("expected key=value, found '" + words[i] + "'");
    args.emplace_back(words[i].substr(0, equals), words[i].substr(equals + 1));
  }
  return args;
}

// Takes a plain number or a fraction, so "1/3" can be written exactly as meant. A zero denominator
// is reported as not a number.
double RecipeParser::Number(const std::string& key, const std::string& value) const {
  double number = 0.0;
  const auto slash = value.find('/');
  if (slash == std::string::npos && ParseDouble(value, number)) return number;
  double numerator = 0.0;
  double denominator = 0.0;
  if (slash != std::string::npos && ParseDouble(value.substr(0, slash), numerator) &&
      ParseDouble(value.substr(slash + 1), denominator) && denominator != 0.0) {
    return numerator / denominator;
  }
  Fail("'" + key + "': '" + value + "' is not a number");
}

int RecipeParser::Count(const std::string& key, const std::string& value, int least, int most) const {
  const double number = Number(key, value);
  // The range is checked while the value is still a double, so the cast below cannot overflow.
  if (number != std::floor(number) || number < least || number > most) {
    Fail("'" + key + "' must be a whole number from " + std::to_string(least) + " to " + std::to_string(most));
  }
  return static_cast<int>(number);
}

double RecipeParser::Time(const std::string& key, const std::string& value) const {
  const double number = Number(key, value);
  if (number < 0.0) Fail("'" + key + "' cannot be negative");
  return number;
}

// "5:0.3" gives a rate of 5 and a depth of 0.3; neither may be negative.
std::pair<double, double> RecipeParser::Pair(const std::string& key, const std::string& value) const {
  const auto colon = value.find(':');
  if (colon == std::string::npos) Fail("'" + key + "' takes RATE:DEPTH, found '" + value + "'");
  return {Time(key, value.substr(0, colon)), Time(key, value.substr(colon + 1))};
}

// Note names are tried first and begin with a letter, so "A4" gives 440 while "220" is read as Hz.
double RecipeParser::Frequency(const std::string& key, const std::string& value) const {
  const auto note = NoteFrequency(value);
  return note ? *note : Time(key, value);
}

double RecipeParser::Note(const std::string& token) const {
  const auto frequency = NoteFrequency(token);
  if (!frequency) Fail("'" + token + "' is not a note (like C4, F#5, Bb3)");
  return *frequency;
}

// Never returns, which is why callers go on without a check and some value functions end with it.
void RecipeParser::Fail(const std::string& message) const { throw RecipeError(recipe.file, line, message); }

}  // namespace synth
