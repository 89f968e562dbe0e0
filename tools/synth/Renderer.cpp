/*
 * Turns a recipe into samples by one of two paths, chosen by its kind. An effect sizes its buffer
 * to the longest layer, adds every repeat of each layer into it and scales the result to a peak.
 * Music gets its notes from the Sequencer, renders them into one loop-length bus per instrument,
 * adds echo to each bus, sums them and sets the loudness. Levels are set last in both, since they
 * depend on the finished mix.
 */
#include "synth/Renderer.h"

#include <algorithm>
#include <cmath>

#include "synth/NoteRenderer.h"
#include "synth/Sequencer.h"

namespace synth {

namespace {

// Stays 0 for empty or silent input, which NormalisePeak relies on to skip its division.
double PeakOf(const std::vector<float>& samples) {
  float peak = 0.0f;
  for (float sample : samples) peak = std::max(peak, std::fabs(sample));
  return peak;
}

double RmsOf(const std::vector<float>& samples) {
  double sum = 0.0;
  for (float sample : samples) sum += static_cast<double>(sample) * sample;
  return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

void Scale(std::vector<float>& samples, double factor) {
  for (float& sample : samples) sample = static_cast<float>(sample * factor);
}

// Start of the last repeat plus its full envelope: with at 0.5, every 0.2 and repeat 3, the last
// one starts at 0.9 s.
double LayerEnd(const Layer& layer) {
  return layer.at + (layer.repeat - 1) * layer.every + layer.voice.envelope.Length(layer.voice.duration);
}

}  // namespace

std::vector<float> Renderer::Render(const Recipe& recipe, double sampleRate) {
  return recipe.kind == Recipe::Kind::Music ? RenderMusic(recipe, sampleRate) : RenderEffect(recipe, sampleRate);
}

std::vector<float> Renderer::RenderEffect(const Recipe& recipe, double sampleRate) {
  double seconds = 0.0;
  for (const auto& layer : recipe.layers) seconds = std::max(seconds, LayerEnd(layer));
  // A few milliseconds of silence after the last tail, so the clip ends at rest.
  std::vector<float> samples(static_cast<std::size_t>(std::ceil((seconds + 0.01) * sampleRate)), 0.0f);
  for (const auto& layer : recipe.layers) {
    for (int k = 0; k < layer.repeat; ++k) {
      // Repeats cycle through the notes, so with three notes the repeat k = 4 plays the second.
      // The empty test also keeps the modulo from dividing by zero.
      const double base =
          layer.notes.empty() ? layer.voice.frequency : layer.notes[static_cast<std::size_t>(k) % layer.notes.size()];
      // The transposition in semitones builds up with each repeat: at 12 the factors are 1, 2, 4.
      const double frequency = base * std::pow(2.0, layer.transpose * k / 12.0);
      RenderNote(layer.voice, frequency, layer.at + k * layer.every, layer.voice.duration,
                 DecibelsToGain(-layer.fade * k), {samples, sampleRate, false});
    }
  }
  NormalisePeak(samples, recipe.peakDb);
  return samples;
}

std::vector<float> Renderer::RenderMusic(const Recipe& recipe, double sampleRate) {
  const auto length = static_cast<std::size_t>(std::lround(recipe.LoopSeconds() * sampleRate));
  // Separate buses let each instrument have its own echo without touching the others.
  std::vector<std::vector<float>> buses(recipe.instruments.size(), std::vector<float>(length, 0.0f));
  for (const auto& event : Sequencer::Events(recipe)) {
    const Voice& voice = recipe.instruments[static_cast<std::size_t>(event.instrument)].voice;
    const double frequency = event.frequency > 0.0 ? event.frequency : voice.frequency;
    // A duration set on the voice overrides the event's gate, so holds do not lengthen such notes.
    const double gate = voice.duration > 0.0 ? voice.duration : event.gate;
    RenderNote(voice, frequency, event.start, gate, event.velocity,
               {buses[static_cast<std::size_t>(event.instrument)], sampleRate, true});
  }
  std::vector<float> mix(length, 0.0f);
  for (std::size_t i = 0; i < buses.size(); ++i) {
    const Instrument& instrument = recipe.instruments[i];
    if (instrument.echoBeats > 0.0 && instrument.feedback > 0.0) {
      AddEcho(buses[i], std::lround(instrument.echoBeats * recipe.SecondsPerBeat() * sampleRate), instrument.feedback);
    }
    for (std::size_t s = 0; s < length; ++s) mix[s] += buses[i][s];
  }
  NormaliseLoudness(mix, recipe.rmsDb, recipe.ceilingDb);
  return mix;
}

// The loop repeats forever, so each echo is read round the loop's end as well.
void Renderer::AddEcho(std::vector<float>& bus, long delay, double feedback) {
  const auto size = static_cast<long>(bus.size());
  if (delay <= 0 || size == 0) return;
  // Echoes read from this untouched copy; reading the bus while adding to it would feed echoes
  // back into themselves.
  const std::vector<float> dry = bus;
  double gain = feedback;
  // Each pass adds one echo until its gain is 0.01 or less: feedback 0.5 gives six, the last at
  // about 0.016. Feedback must be below 1, or the gain would never fall that far.
  for (long shift = delay; gain > 0.01; shift += delay, gain *= feedback) {
    for (long i = 0; i < size; ++i) {
      // The remainder of a negative number is negative in C++, hence the second step: i 2, shift 5
      // and size 10 give -3, then 7. It also copes with shifts longer than the loop.
      const long from = ((i - shift) % size + size) % size;
      bus[static_cast<std::size_t>(i)] += static_cast<float>(dry[static_cast<std::size_t>(from)] * gain);
    }
  }
}

void Renderer::NormalisePeak(std::vector<float>& samples, double peakDb) {
  const double peak = PeakOf(samples);
  if (peak > 0.0) Scale(samples, DecibelsToGain(peakDb) / peak);
}

// Brings the loop to its loudness, then rounds off the few peaks that would pass the ceiling
// with a soft knee 6 dB under it (smooth, so no click where it starts to act).
void Renderer::NormaliseLoudness(std::vector<float>& samples, double rmsDb, double ceilingDb) {
  const double rms = RmsOf(samples);
  if (rms <= 0.0) return;
  // The loudness is set before the peaks are rounded off, so a loop with many peaks ends a little
  // under rmsDb.
  Scale(samples, DecibelsToGain(rmsDb) / rms);
  const double ceiling = DecibelsToGain(ceilingDb);
  const double knee = ceiling * 0.5;
  for (float& sample : samples) {
    const double magnitude = std::fabs(sample);
    if (magnitude <= knee) continue;
    // The curve leaves the knee with slope 1 and flattens towards the ceiling: with ceiling 0.8
    // and knee 0.4, a magnitude of 0.8 becomes about 0.70 and 1.2 about 0.79.
    const double held = knee + (ceiling - knee) * std::tanh((magnitude - knee) / (ceiling - knee));
    sample = static_cast<float>(std::copysign(held, sample));
  }
}

}  // namespace synth
