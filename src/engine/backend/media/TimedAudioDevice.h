#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/AudioDevice.h"
#include "engine/backend/ChannelPool.h"

namespace engine {

// Plays nothing, but a channel "plays" for its clip's length on the given clock,
// or for ever when looping: headless on simulated time, so tests can check sound,
// and in a window without a sound card on the real clock, so the game's players
// are busy and free as they would be with one.
class TimedAudioDevice : public AudioDevice {
 public:
  explicit TimedAudioDevice(std::function<double()> clock) : clock_(std::move(clock)) {}

  int AcquireChannel() override;
  void ReleaseChannel(int channel) override;
  void Play(int channel, const AudioClip& clip, bool loop, float volume) override;
  void Stop(int channel) override;
  void SetVolume(int channel, float volume) override;
  bool IsPlaying(int channel) override;

  float volume(int channel) const { return channels_.at(channel).volume; }
  // How many times any channel was started, so tests can tell a restart.
  int playCount() const { return playCount_; }

  // One start of a clip: its file, whether it loops, and when (on the clock).
  struct Played {
    std::string file;
    bool loop = false;
    double time = 0;
  };
  // The starts after `since` (a frame that ran at `since` came before it), oldest
  // first; the last kMaxPlayed are kept.
  std::vector<Played> PlayedSince(double since) const;
  // The file of the looping clip that sounds now (the music: playing, not muted), or empty.
  std::string LoopPlaying() const;
  static constexpr std::size_t kMaxPlayed = 256;

 private:
  struct Channel {
    std::string file;
    bool playing = false;
    bool loop = false;
    double start = 0, length = 0;
    float volume = 1;
  };
  std::function<double()> clock_;
  ChannelPool pool_;
  std::vector<Channel> channels_;
  int playCount_ = 0;
  std::deque<Played> played_;
};

}  // namespace engine
