#include "engine/backend/media/MixerAudioDevice.h"

#include <SDL_mixer.h>

#include <cmath>

#include "engine/backend/media/Mixer.h"
#include "engine/backend/media/MixerClip.h"

namespace engine {
namespace {
int MixVolume(float volume) {
  return static_cast<int>(std::lround((volume < 0 ? 0 : (volume > 1 ? 1 : volume)) * MIX_MAX_VOLUME));
}
}  // namespace

MixerAudioDevice::MixerAudioDevice() {
  open_ = Mixer::OpenPlayback();
  if (open_) Mix_AllocateChannels(0);
}

MixerAudioDevice::~MixerAudioDevice() {
  if (live()) Mix_HaltChannel(-1);
}

int MixerAudioDevice::AcquireChannel() {
  int channel = pool_.Acquire();
  if (live() && channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(pool_.size());
  return channel;
}

void MixerAudioDevice::ReleaseChannel(int channel) {
  Stop(channel);
  pool_.Release(channel);
}

void MixerAudioDevice::Play(int channel, const AudioClip& clip, bool loop, float volume) {
  // Clips are decoded by MixerClip; one without samples has nothing to play.
  const auto* samples = dynamic_cast<const MixerClip*>(clip.samples());
  if (!live() || !samples) return;
  Mix_Volume(channel, MixVolume(volume));
  Mix_PlayChannel(channel, samples->chunk(), loop ? -1 : 0);
}

void MixerAudioDevice::Stop(int channel) {
  if (live()) Mix_HaltChannel(channel);
}

void MixerAudioDevice::SetVolume(int channel, float volume) {
  if (live()) Mix_Volume(channel, MixVolume(volume));
}

bool MixerAudioDevice::IsPlaying(int channel) { return live() && Mix_Playing(channel) != 0; }

bool MixerAudioDevice::live() const { return open_ && Mixer::isOpen(); }

}  // namespace engine
