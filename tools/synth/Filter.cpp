/*
 * Smooths each sample through two chained one-pole stages whose state carries over, so one
 * stream's samples must arrive in order.
 */
#include "synth/Filter.h"

#include <cmath>
#include <numbers>

namespace synth {

Filter::Filter(Kind kind, double cutoff, double sampleRate)
    : kind(kind), coefficient(static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / sampleRate))) {}

float Filter::Process(float input) {
  first += coefficient * (input - first);
  second += coefficient * (first - second);
  return kind == Kind::LowPass ? second : input - second;
}

}  // namespace synth
