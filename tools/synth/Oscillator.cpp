/*
 * Produces a waveform one sample at a time: `Next` shapes the current phase, then advances it and
 * wraps it into [0, 1) for the following call.
 */
#include "synth/Oscillator.h"

#include <cmath>
#include <numbers>

namespace synth {

namespace {

// Smooths the jump of a naive square or saw over the sample on either side of it.
double PolyBlep(double t, double step) {
  if (t < step) {
    t /= step;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - step) {
    t = (t - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

// Xorshift would stay at zero forever, so the lowest bit is set.
Oscillator::Oscillator(Wave wave, std::uint32_t seed) : wave(wave), noiseState(seed | 1u) {}

float Oscillator::Next(double frequency, double sampleRate) {
  // Half a cycle per sample is the highest pitch the rate can carry.
  const double step = std::fmin(frequency / sampleRate, 0.5);
  const float value = Shape(step);
  phase += step;
  phase -= std::floor(phase);
  return value;
}

float Oscillator::Shape(double step) {
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
    case Wave::Saw:
      return static_cast<float>(2.0 * phase - 1.0 - PolyBlep(phase, step));
    case Wave::Square: {
      double value = phase < 0.5 ? 1.0 : -1.0;
      // The square jumps up at phase 0 and down at 0.5, so each edge gets its own correction; at
      // phase 0 this gives 1 - 1 = 0, the middle of the jump.
      value += PolyBlep(phase, step);
      value -= PolyBlep(std::fmod(phase + 0.5, 1.0), step);
      return static_cast<float>(value);
    }
    case Wave::Triangle:
      return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
    case Wave::Noise:
      return Noise();
  }
  return 0.0f;
}

float Oscillator::Noise() {
  noiseState ^= noiseState << 13;
  noiseState ^= noiseState >> 17;
  noiseState ^= noiseState << 5;
  return static_cast<float>(noiseState) / 2147483648.0f - 1.0f;
}

}  // namespace synth
