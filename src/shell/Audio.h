#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

// One player of the audio manager: wraps the audio source on its object.
class Audio : public engine::Component {
 public:
  engine::AudioSource* audio();
  void Play(const std::shared_ptr<engine::AudioClip>& clip);

 private:
  engine::Ref<engine::AudioSource> _audio;
};
