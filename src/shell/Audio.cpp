/*
 * Looks the audio source up on first use and keeps it; without one, Play does nothing.
 */
#include "shell/Audio.h"

#include "engine/io/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(Audio);

engine::AudioSource* Audio::audio() {
  if (!_audio) _audio = GetComponent<engine::AudioSource>();
  return _audio.get();
}

void Audio::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  engine::AudioSource* source = audio();
  if (!source) return;
  source->clip(clip);
  source->Play();
}
