/*
 * Plays a clip through a channel taken from the audio device at the first Play that gets that far.
 * The source keeps that device and channel until OnDestroy, even if another device becomes
 * current.
 */
#include "engine/audio/AudioSource.h"

#include "engine/backend/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/io/ComponentRegistry.h"

namespace engine {

void AudioSource::Reflect(FieldSet<AudioSource>& f) {
  f.Setter("clip", &AudioSource::clip).Setter("loop", &AudioSource::loop).Setter("volume", &AudioSource::volume);
}

ENGINE_REGISTER_COMPONENT(AudioSource);

void AudioSource::volume(float v) {
  // Held within 0 to 1, so 1.5 becomes 1. Before there is a channel the value is just stored, and
  // Play passes it on.
  volume_ = v < 0 ? 0 : (v > 1 ? 1 : v);
  if (device_) device_->SetVolume(channel_, volume_);
}

AudioDevice* AudioSource::Channel() {
  if (!device_ && AudioDevice::Current()) {
    device_ = AudioDevice::Current();
    channel_ = device_->AcquireChannel();
  }
  return device_;
}

void AudioSource::Play() {
  if (!clip_) {
    Log::WarningOnce("audio-noclip:" + path(), path() + ": AudioSource.Play without a clip");
    return;
  }
  if (!isActiveAndEnabled()) return;
  if (AudioDevice* device = Channel()) device->Play(channel_, *clip_, loop_, volume_);
}

void AudioSource::Stop() {
  if (device_) device_->Stop(channel_);
}

bool AudioSource::isPlaying() const { return device_ && device_->IsPlaying(channel_); }

// A source stops with its object, as the routines of the object do.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  if (device_) device_->ReleaseChannel(channel_);
  // Forgotten so that a later Stop or isPlaying does not reach the released channel.
  device_ = nullptr;
  channel_ = -1;
}

}  // namespace engine
