#include "engine/backend/media/TimedAudioDevice.h"

#include "engine/audio/AudioClip.h"

namespace engine {

int TimedAudioDevice::AcquireChannel() {
  int channel = pool_.Acquire();
  if (channel >= static_cast<int>(channels_.size())) channels_.resize(channel + 1);
  channels_[channel] = {};
  return channel;
}

void TimedAudioDevice::ReleaseChannel(int channel) {
  Stop(channel);
  pool_.Release(channel);
}

void TimedAudioDevice::Play(int channel, const AudioClip& clip, bool loop, float volume) {
  ++playCount_;
  channels_.at(channel) = {true, loop, clock_(), clip.length(), volume};
}

void TimedAudioDevice::Stop(int channel) { channels_.at(channel).playing = false; }

void TimedAudioDevice::SetVolume(int channel, float volume) { channels_.at(channel).volume = volume; }

bool TimedAudioDevice::IsPlaying(int channel) {
  Channel& c = channels_.at(channel);
  if (c.playing && !c.loop && clock_() - c.start >= c.length) c.playing = false;
  return c.playing;
}

}  // namespace engine
