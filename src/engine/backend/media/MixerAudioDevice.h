#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/AudioDevice.h"
#include "engine/backend/ChannelPool.h"
#include "engine/backend/media/GainRamp.h"
#include "engine/backend/media/MixerClip.h"

namespace engine {

// Sound through SDL_mixer. Each source plays on a mixer channel of its own, and the
// mixer gets more channels (Mix_AllocateChannels) as they are needed. A looping clip
// loops inside the mixer, so music has no gap at its seam.
//
// No change of a sound is a step of its waveform: every sound's gain ramps over
// kRampSeconds (GainRamp, applied as a channel effect). A sound that is stopped or
// replaced moves to a channel of its own and fades out there while the source's
// next sound fades in: a change of music crosses over in those milliseconds, and the
// source reads as stopped at once. A volume change ramps the same way, and so does a
// start of a clip that does not begin in silence (a music loop is one period of an
// endless signal and begins mid-wave); a clip that begins in silence starts as made,
// so the effects keep their attacks. Closing the device fades out what still plays.
//
// A clip is decoded the first time it is played. Short clips stay decoded for the
// run; a long one (music) is let go as soon as no channel holds it, a fading one
// included, so of the game's music loops only the one playing is resident (two for
// the moment of a change).
class MixerAudioDevice : public AudioDevice {
 public:
  // Decoded clips at least this big are freed once no channel holds them.
  static constexpr std::size_t kKeepDecodedBytes = 1 << 20;
  // 220 frames: a full-scale sound changes by at most 1/220 of full scale a frame
  // more than it does by itself, far below the steps music makes on its own.
  static constexpr double kRampSeconds = 0.005;
  // A clip whose first frame lies within this of silence (about -60 dBFS) starts as it is.
  static constexpr int kSilentStart = 32;
  // Every channel is mixed at this share of its level. Effects and music each peak
  // near full scale, and SDL clamps what passes it while adding them up, so without
  // headroom a sound over the music, or the puzzle's tiles babbling together, crackles.
  static constexpr float kHeadroom = 0.5f;

  // Opens the system's sound device (SDL_AUDIODRIVER, or SDL's choice); see open().
  MixerAudioDevice();
  ~MixerAudioDevice() override;
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  // False where there is no sound device: then nothing plays.
  bool open() const { return open_; }
  // Bytes of decoded sound held now.
  std::size_t decodedBytes();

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
  // A mixer channel that plays nothing, with its ramp.
  int TakeMixerChannel();
  // The source's sound fades out on its mixer channel, which the source gives up.
  void FadeOut(int channel);
  // Mixer channels whose fade has played out go back to the pool.
  void Reap();
  // The mixer channel no longer holds what it played; a long clip nobody holds goes.
  void LetGo(int mixerChannel);

  ChannelPool pool_;        // the sources' channels
  ChannelPool mixerPool_;   // SDL_mixer's
  std::vector<int> voice_;  // per source channel: its mixer channel
  std::vector<int> fading_;
  std::vector<std::unique_ptr<GainRamp>> ramps_;  // per mixer channel
  std::vector<std::string> held_;                 // per mixer channel: the file it played
  int rampFrames_ = 0;
  bool open_ = false;
  std::unordered_map<std::string, std::unique_ptr<MixerClip>> decoded_;  // null: cannot be decoded
};

}  // namespace engine
