/*
 * Scales interleaved 16-bit samples by a gain that moves a fixed step per frame towards an atomic
 * target. Reset prepares a ramp before its sound starts; Apply then carries the gain over from one
 * buffer to the next and publishes whether it has settled at silence.
 */
#include "engine/backend/media/GainRamp.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {
void Scale(std::int16_t* frame, int channels, float gain) {
  for (int c = 0; c < channels; ++c) frame[c] = static_cast<std::int16_t>(std::lround(frame[c] * gain));
}
}  // namespace

GainRamp::GainRamp(int frames) : step_(1.f / static_cast<float>(std::max(1, frames))) {}

void GainRamp::Reset(float gain, float target) {
  gain_ = gain;
  silent_.store(false, std::memory_order_release);
  Target(target);
}

void GainRamp::Apply(std::int16_t* samples, int frames, int channels) {
  const float target = this->target();
  int frame = 0;
  for (; frame < frames && gain_ != target; ++frame) {
    // The min and max land the last step exactly on the target, which the loop's float comparison
    // needs to end: with a step of 0.25, 0.9 rises to 1, not 1.15.
    gain_ = gain_ < target ? std::min(target, gain_ + step_) : std::max(target, gain_ - step_);
    Scale(samples + frame * channels, channels, gain_);
  }
  std::int16_t* rest = samples + frame * channels;
  const int left = frames - frame;
  if (target == 0) std::memset(rest, 0, sizeof(std::int16_t) * static_cast<std::size_t>(left * channels));
  else if (target != 1)
    for (int f = 0; f < left; ++f) Scale(rest + f * channels, channels, target);
  silent_.store(gain_ == 0 && target == 0, std::memory_order_release);
}

}  // namespace engine
