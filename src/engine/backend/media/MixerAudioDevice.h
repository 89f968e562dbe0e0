#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/AudioDevice.h"
#include "engine/backend/ChannelPool.h"
#include "engine/backend/media/MixerClip.h"

namespace engine {

// Sound through SDL_mixer: each source owns one mixer channel, and the mixer gets
// more channels (Mix_AllocateChannels) as sources are made. A looping clip loops
// inside the mixer, so music has no gap at its seam.
//
// A clip is decoded the first time it is played. Short clips stay decoded for the
// run; a long one (music) is let go as soon as no channel holds it, so of the
// game's music loops only the one playing is resident.
class MixerAudioDevice : public AudioDevice {
 public:
  // Decoded clips at least this big are freed once no channel holds them.
  static constexpr std::size_t kKeepDecodedBytes = 1 << 20;

  // Opens the system's sound device (SDL_AUDIODRIVER, or SDL's choice); see open().
  MixerAudioDevice();
  ~MixerAudioDevice() override;
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  // False where there is no sound device: then nothing plays.
  bool open() const { return open_; }
  // Bytes of decoded sound held now.
  std::size_t decodedBytes() const;

  int AcquireChannel() override;
  void ReleaseChannel(int channel) override;
  void Play(int channel, const AudioClip& clip, bool loop, float volume) override;
  void Stop(int channel) override;
  void SetVolume(int channel, float volume) override;
  bool IsPlaying(int channel) override;

 private:
  // Someone may have closed the mixer under us (a test, a driver change).
  bool live() const;
  const MixerClip* Decoded(const std::string& file);
  // The channel no longer holds what it played; a long clip nobody holds goes.
  void LetGo(int channel);

  ChannelPool pool_;
  bool open_ = false;
  std::unordered_map<std::string, std::unique_ptr<MixerClip>> decoded_;  // null: cannot be decoded
  std::vector<std::string> held_;                                        // per channel: the file it played
};

}  // namespace engine
