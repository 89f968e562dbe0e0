#pragma once
#include "engine/backend/AudioDevice.h"
#include "engine/backend/ChannelPool.h"

namespace engine {

// Sound through SDL_mixer: each source owns one mixer channel, and the mixer gets
// more channels (Mix_AllocateChannels) as sources are made. A looping clip loops
// inside the mixer, so music has no gap at its seam.
class MixerAudioDevice : public AudioDevice {
 public:
  MixerAudioDevice();
  ~MixerAudioDevice() override;
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  bool open() const { return open_; }

  int AcquireChannel() override;
  void ReleaseChannel(int channel) override;
  void Play(int channel, const AudioClip& clip, bool loop, float volume) override;
  void Stop(int channel) override;
  void SetVolume(int channel, float volume) override;
  bool IsPlaying(int channel) override;

 private:
  // Someone may have closed the mixer under us (a test, a driver change).
  bool live() const;

  ChannelPool pool_;
  bool open_ = false;
};

}  // namespace engine
