/*
 * Plays clips on SDL_mixer channels, keeping the caller's channel numbers apart from the mixer's
 * through voice_. Play, Stop and ReleaseChannel hand a sounding mixer channel to fading_, where
 * its ramp runs down on the audio thread. No callback reports the end of a fade: Reap, called from
 * Play, Stop, IsPlaying and decodedBytes, collects finished channels, returns them to the pool and
 * lets long clips go. Once the mixer is closed, live() turns playback calls into no-ops.
 */
#include "engine/backend/media/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/backend/media/Mixer.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
float Clamped(float volume) { return volume < 0 ? 0 : (volume > 1 ? 1 : volume); }

// Runs on the audio thread, over the channel's copy of its sound before it is mixed.
void SDLCALL RampEffect(int, void* stream, int bytes, void* ramp) {
  // One frame is a 16-bit sample for each speaker, so with two speakers 4096 bytes are 1024
  // frames.
  constexpr int kFrameBytes = static_cast<int>(sizeof(std::int16_t)) * Mixer::kChannels;
  static_cast<GainRamp*>(ramp)->Apply(static_cast<std::int16_t*>(stream), bytes / kFrameBytes, Mixer::kChannels);
}

// How long a closing device waits for its fades: a few buffers of the mixer.
constexpr Uint32 kCloseWaitMs = 100;
}  // namespace

MixerAudioDevice::MixerAudioDevice() : rampFrames_(static_cast<int>(std::lround(kRampSeconds * Mixer::kFrequency))) {
  open_ = Mixer::OpenPlayback();
  // Drops the channels SDL_mixer starts with; TakeMixerChannel adds them back as they are needed.
  if (open_) Mix_AllocateChannels(0);
}

MixerAudioDevice::~MixerAudioDevice() {
  if (!live()) return;
  // Closing the window ends the music with a fade, not a cut.
  for (std::size_t channel = 0; channel < voice_.size(); ++channel)
    if (voice_[channel] >= 0) FadeOut(static_cast<int>(channel));
  const Uint32 until = SDL_GetTicks() + kCloseWaitMs;
  // A channel whose sound has ended counts as faded too: its ramp is no longer applied, so
  // silent() might never turn true.
  auto faded = [this] {
    return std::all_of(fading_.begin(), fading_.end(),
                       [this](int m) { return ramps_[m]->silent() || !Mix_Playing(m); });
  };
  while (!faded() && SDL_GetTicks() < until) SDL_Delay(2);
  // Playback must end while ramps_ still exists, because the registered effects hold raw pointers
  // to its elements.
  Mix_HaltChannel(-1);
  // The chunks may outlive a closed mixer: SDL_mixer frees them all the same.
}

std::size_t MixerAudioDevice::decodedBytes() {
  Reap();
  std::size_t bytes = 0;
  for (const auto& [file, clip] : decoded_)
    if (clip) bytes += clip->bytes();
  return bytes;
}

int MixerAudioDevice::TakeMixerChannel() {
  int m = mixerPool_.Acquire();
  if (m >= static_cast<int>(ramps_.size())) {
    ramps_.resize(m + 1);
    held_.resize(m + 1);
  }
  // Each ramp has its own heap allocation, so the address given to RampEffect survives a resize of
  // ramps_.
  if (!ramps_[m]) ramps_[m] = std::make_unique<GainRamp>(rampFrames_);
  // An argument of -1 only asks for the present number of channels.
  if (live() && m >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(mixerPool_.size());
  return m;
}

int MixerAudioDevice::AcquireChannel() {
  int channel = pool_.Acquire();
  if (channel >= static_cast<int>(voice_.size())) voice_.resize(channel + 1, -1);
  voice_[channel] = TakeMixerChannel();
  return channel;
}

void MixerAudioDevice::ReleaseChannel(int channel) {
  FadeOut(channel);
  pool_.Release(channel);
}

const MixerClip* MixerAudioDevice::Decoded(const std::string& file) {
  auto it = decoded_.find(file);
  if (it == decoded_.end()) {
    // A failed decode is stored as null, so the file is not tried again at every Play.
    it = decoded_.emplace(file, MixerClip::Decode(file)).first;
    if (!it->second) Log::WarningOnce("sound:" + file, file + ": cannot be decoded: " + Mix_GetError());
  }
  return it->second.get();
}

// Leaves the source without a mixer channel (-1). A caller that keeps the source in use takes a
// new one afterwards.
void MixerAudioDevice::FadeOut(int channel) {
  int& m = voice_.at(channel);
  if (m < 0) return;
  if (live() && Mix_Playing(m)) {
    ramps_[m]->Target(0);
    fading_.push_back(m);
  } else {
    LetGo(m);
    mixerPool_.Release(m);
  }
  m = -1;
}

void MixerAudioDevice::Reap() {
  auto done = [this](int m) {
    // The silent() test is what ends a looping sound, which would go on playing at gain 0.
    if (live() && Mix_Playing(m) && !ramps_[m]->silent()) return false;
    // Halted before LetGo, which may free the chunk this channel was playing.
    if (live()) Mix_HaltChannel(m);
    LetGo(m);
    mixerPool_.Release(m);
    return true;
  };
  fading_.erase(std::remove_if(fading_.begin(), fading_.end(), done), fading_.end());
}

void MixerAudioDevice::Play(int channel, const AudioClip& clip, bool loop, float volume) {
  if (!live()) return;
  Reap();
  // Whatever the source played fades out on its own channel; the source starts afresh.
  if (voice_.at(channel) >= 0 && (Mix_Playing(voice_[channel]) || held_[voice_[channel]] != clip.file()))
    FadeOut(channel);
  // Looked up only after Reap and FadeOut, since both can erase decoded clips and leave an earlier
  // pointer dangling.
  const MixerClip* decoded = Decoded(clip.file());
  if (voice_[channel] < 0) voice_[channel] = TakeMixerChannel();
  if (!decoded) return;
  const int m = voice_[channel];
  held_[m] = clip.file();
  const float target = Clamped(volume);
  // Starting at the target means no ramp at all; a clip that begins louder than kSilentStart
  // climbs from 0.
  ramps_[m]->Reset(decoded->startLevel() <= kSilentStart ? target : 0, target);
  // A channel's effects end with each sound it plays: set afresh before it starts.
  Mix_UnregisterAllEffects(m);
  Mix_RegisterEffect(m, RampEffect, nullptr, ramps_[m].get());
  Mix_Volume(m, static_cast<int>(std::lround(kHeadroom * MIX_MAX_VOLUME)));
  Mix_PlayChannel(m, decoded->chunk(), loop ? -1 : 0);
}

void MixerAudioDevice::LetGo(int mixerChannel) {
  std::string file = std::move(held_.at(mixerChannel));
  // Cleared before the search below, so that only other channels still holding the file keep its
  // clip decoded.
  held_[mixerChannel].clear();
  if (file.empty() || std::find(held_.begin(), held_.end(), file) != held_.end()) return;
  auto it = decoded_.find(file);
  if (it != decoded_.end() && it->second && it->second->bytes() >= kKeepDecodedBytes) decoded_.erase(it);
}

void MixerAudioDevice::Stop(int channel) {
  if (!live()) return;
  Reap();
  FadeOut(channel);
  // The fresh channel plays nothing, so IsPlaying is false at once while the old sound still
  // fades.
  voice_[channel] = TakeMixerChannel();
}

void MixerAudioDevice::SetVolume(int channel, float volume) {
  if (live() && voice_.at(channel) >= 0) ramps_[voice_[channel]]->Target(Clamped(volume));
}

bool MixerAudioDevice::IsPlaying(int channel) {
  if (!live()) return false;
  Reap();
  return voice_.at(channel) >= 0 && Mix_Playing(voice_[channel]) != 0;
}

bool MixerAudioDevice::live() const { return open_ && Mixer::isOpen(); }

}  // namespace engine
