#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioDevice;

// Plays one clip at a time on its own channel of the running audio device (taken at
// the first Play, given back when the source is destroyed). Volume is 0..1 and
// reaches a sound already playing.
class AudioSource : public Component {
 public:
  static void Reflect(FieldSet<AudioSource>& fields);

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  void clip(std::shared_ptr<AudioClip> c) { clip_ = std::move(c); }
  bool loop() const { return loop_; }
  void loop(bool v) { loop_ = v; }
  float volume() const { return volume_; }
  void volume(float v);

  // Starts the clip from its beginning, also when it is playing already.
  void Play();
  void Stop();
  bool isPlaying() const;

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  AudioDevice* Channel();

  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1;
  AudioDevice* device_ = nullptr;
  int channel_ = -1;
};

}  // namespace engine
