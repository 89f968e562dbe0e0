#pragma once

namespace engine {

class AudioClip;

// Plays clips on numbered channels, one per audio source. The SDL mixer device
// sounds; the headless one keeps the same state in simulated time.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // A channel for a new source; the pool grows as sources are made.
  virtual int AcquireChannel() = 0;
  virtual void ReleaseChannel(int channel) = 0;
  // Starts `clip` from its beginning, replacing what the channel played.
  virtual void Play(int channel, const AudioClip& clip, bool loop, float volume) = 0;
  // The channel reads as stopped at once; a device may let the sound fade out
  // over a few milliseconds, as it may fade in a start or a change, so none clicks.
  virtual void Stop(int channel) = 0;
  // Reaches a sound already playing, at once or over those few milliseconds.
  virtual void SetVolume(int channel, float volume) = 0;
  virtual bool IsPlaying(int channel) = 0;

  static AudioDevice* Current();
  static void SetCurrent(AudioDevice* device);
};

}  // namespace engine
