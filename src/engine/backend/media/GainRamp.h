#pragma once
#include <atomic>
#include <cstdint>

namespace engine {

// The gain of one playing sound, moved to its target in a straight line instead of
// at once, so that starting, stopping and changing the volume of a sound never
// steps its waveform (a click). Applied by the audio thread to each buffer of
// interleaved 16-bit frames; the target may be set from the game's thread at any
// time and is taken up at the next buffer.
class GainRamp {
 public:
  // A whole swing, 0 to 1, takes `frames` frames; smaller ones take their share.
  explicit GainRamp(int frames);

  // For a sound about to start: nothing applies the ramp until it plays.
  void Reset(float gain, float target);
  void Target(float target) { target_.store(target, std::memory_order_release); }
  float target() const { return target_.load(std::memory_order_acquire); }
  // The gain has come down to 0 and stays there: what follows is silence.
  bool silent() const { return silent_.load(std::memory_order_acquire); }

  void Apply(std::int16_t* samples, int frames, int channels);

 private:
  float step_;
  float gain_ = 1;
  std::atomic<float> target_{1};
  std::atomic<bool> silent_{false};
};

}  // namespace engine
