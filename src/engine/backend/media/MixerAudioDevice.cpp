#include "engine/backend/media/MixerAudioDevice.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/backend/media/Mixer.h"
#include "engine/core/Log.h"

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
  // The chunks may outlive a closed mixer: SDL_mixer frees them all the same.
}

std::size_t MixerAudioDevice::decodedBytes() const {
  std::size_t bytes = 0;
  for (const auto& [file, clip] : decoded_)
    if (clip) bytes += clip->bytes();
  return bytes;
}

int MixerAudioDevice::AcquireChannel() {
  int channel = pool_.Acquire();
  if (channel >= static_cast<int>(held_.size())) held_.resize(channel + 1);
  if (live() && channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(pool_.size());
  return channel;
}

void MixerAudioDevice::ReleaseChannel(int channel) {
  Stop(channel);
  pool_.Release(channel);
}

const MixerClip* MixerAudioDevice::Decoded(const std::string& file) {
  auto it = decoded_.find(file);
  if (it == decoded_.end()) {
    it = decoded_.emplace(file, MixerClip::Decode(file)).first;
    if (!it->second) Log::WarningOnce("sound:" + file, file + ": cannot be decoded: " + Mix_GetError());
  }
  return it->second.get();
}

void MixerAudioDevice::Play(int channel, const AudioClip& clip, bool loop, float volume) {
  if (!live()) return;
  if (held_.at(channel) != clip.file()) {
    Mix_HaltChannel(channel);
    LetGo(channel);
  }
  const MixerClip* decoded = Decoded(clip.file());
  if (!decoded) return;
  held_[channel] = clip.file();
  Mix_Volume(channel, MixVolume(volume));
  Mix_PlayChannel(channel, decoded->chunk(), loop ? -1 : 0);
}

void MixerAudioDevice::LetGo(int channel) {
  std::string file = std::move(held_.at(channel));
  held_[channel].clear();
  if (file.empty() || std::find(held_.begin(), held_.end(), file) != held_.end()) return;
  auto it = decoded_.find(file);
  if (it != decoded_.end() && it->second && it->second->bytes() >= kKeepDecodedBytes) decoded_.erase(it);
}

void MixerAudioDevice::Stop(int channel) {
  if (!live()) return;
  Mix_HaltChannel(channel);
  LetGo(channel);
}

void MixerAudioDevice::SetVolume(int channel, float volume) {
  if (live()) Mix_Volume(channel, MixVolume(volume));
}

bool MixerAudioDevice::IsPlaying(int channel) { return live() && Mix_Playing(channel) != 0; }

bool MixerAudioDevice::live() const { return open_ && Mixer::isOpen(); }

}  // namespace engine
