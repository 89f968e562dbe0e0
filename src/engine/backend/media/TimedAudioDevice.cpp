/*
 * Keeps sound as bookkeeping only. Play stamps a channel with the clock's time and the clip's
 * length, and IsPlaying compares them when asked, so no timer ends a clip. Starts also go into a
 * capped history that outlives the channel's state. Channel numbers index channels_, so one must
 * be acquired before use; at() throws on an index past the end.
 */
#include "engine/backend/media/TimedAudioDevice.h"

#include "engine/audio/AudioClip.h"

namespace engine {

int TimedAudioDevice::AcquireChannel() {
  int channel = pool_.Acquire();
  if (channel >= static_cast<int>(channels_.size())) channels_.resize(channel + 1);
  // A reused number must not inherit the last clip or its volume.
  channels_[channel] = {};
  return channel;
}

void TimedAudioDevice::ReleaseChannel(int channel) {
  Stop(channel);
  pool_.Release(channel);
}

void TimedAudioDevice::Play(int channel, const AudioClip& clip, bool loop, float volume) {
  ++playCount_;
  channels_.at(channel) = {clip.file(), true, loop, clock_(), clip.length(), volume};
  played_.push_back({clip.file(), loop, clock_()});
  if (played_.size() > kMaxPlayed) played_.pop_front();
}

std::vector<TimedAudioDevice::Played> TimedAudioDevice::PlayedSince(double since) const {
  std::vector<Played> out;
  for (const Played& p : played_)
    if (p.time > since) out.push_back(p);
  return out;
}

std::string TimedAudioDevice::LoopPlaying() const {
  for (const Channel& c : channels_)
    if (c.playing && c.loop && c.volume > 0) return c.file;
  return {};
}

void TimedAudioDevice::Stop(int channel) { channels_.at(channel).playing = false; }

void TimedAudioDevice::SetVolume(int channel, float volume) { channels_.at(channel).volume = volume; }

bool TimedAudioDevice::IsPlaying(int channel) {
  Channel& c = channels_.at(channel);
  // A 2 s clip started at 10 is busy at 11.9 and free from 12.
  if (c.playing && !c.loop && clock_() - c.start >= c.length) c.playing = false;
  return c.playing;
}

}  // namespace engine
