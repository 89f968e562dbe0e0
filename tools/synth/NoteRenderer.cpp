/*
 * Adds one note to a buffer sample by sample: pitch drives the oscillator, the optional filters
 * shape its output, and envelope, tremolo and gain scale the result. Oscillator and filters are
 * made per note and keep state between samples, so the loop must run in order. Since samples are
 * added, notes may overlap in one buffer.
 */
#include "synth/NoteRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "synth/Filter.h"
#include "synth/Oscillator.h"

namespace synth {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double PitchAt(const Voice& voice, double frequency, double t, double gate) {
  // Without a sweep time the slide lasts as long as the gate.
  const double sweep = voice.sweep > 0.0 ? voice.sweep : gate;
  const double progress = std::min(t / sweep, 1.0);
  // Interpolates by powers, so equal times give equal musical intervals: from 1 to 2, half way is
  // 1.414.
  double ratio = voice.startRatio * std::pow(voice.endRatio / voice.startRatio, progress);
  if (voice.vibratoDepth > 0.0) {
    ratio *= std::pow(2.0, voice.vibratoDepth / 12.0 * std::sin(kTwoPi * voice.vibratoRate * t));
  }
  return frequency * ratio;
}

double TremoloAt(const Voice& voice, double t) {
  if (voice.tremoloDepth <= 0.0) return 1.0;
  // Swings between 1 and 1 - depth, starting at 1, so it never amplifies.
  return 1.0 - voice.tremoloDepth * 0.5 * (1.0 - std::cos(kTwoPi * voice.tremoloRate * t));
}

}  // namespace

double DecibelsToGain(double decibels) { return std::pow(10.0, decibels / 20.0); }

void RenderNote(const Voice& voice, double frequency, double start, double gate, double velocity, NoteTarget target) {
  const auto size = static_cast<long>(target.samples.size());
  if (size == 0) return;
  const double rate = target.sampleRate;
  Oscillator oscillator(voice.wave, voice.seed);
  std::optional<Filter> lowPass;
  std::optional<Filter> highPass;
  if (voice.lowPass > 0.0) lowPass.emplace(Filter::Kind::LowPass, voice.lowPass, rate);
  if (voice.highPass > 0.0) highPass.emplace(Filter::Kind::HighPass, voice.highPass, rate);

  const double gain = DecibelsToGain(voice.gainDb) * velocity;
  const long first = std::lround(start * rate);
  // Includes the release, so the tail is rendered after the gate closes.
  const auto count = static_cast<long>(std::ceil(voice.envelope.Length(gate) * rate));
  for (long i = 0; i < count; ++i) {
    long index = first + i;
    if (index >= size && !target.wrap) break;
    index %= size;
    const double t = i / rate;
    float value = oscillator.Next(PitchAt(voice, frequency, t, gate), rate);
    if (lowPass) value = lowPass->Process(value);
    if (highPass) value = highPass->Process(value);
    const double level = voice.envelope.Level(t, gate) * TremoloAt(voice, t) * gain;
    target.samples[static_cast<std::size_t>(index)] += static_cast<float>(value * level);
  }
}

}  // namespace synth
