#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/RewardedAd.h"

// The rewarded-video ad service. This build simulates the outside service with the
// behaviour the game relies on: a load takes a moment, a shown video plays for a
// while on a full-screen layer of the game's own (which reads Playing() and calls
// LeaveVideo()), pays when it has played out and closes when the player leaves it.
// Every event is raised from Update, on the main thread. The modes force the
// failures the game must survive (`--ads fail-load|fail-show|never-load`).
class RewardedVideoService {
 public:
  enum class Mode { Fill, FailLoad, FailShow, NeverLoad };
  struct Options {
    Mode mode = Mode::Fill;
    double loadSeconds = 1.5;  // from a load request to its answer
    double videoSeconds = 10;  // from opening to the reward
  };
  struct Playback {
    double elapsed = 0;
    double length = 0;
    bool rewarded = false;  // it has played out and paid
  };

  // A fresh service for a run of the game (a restart starts another).
  static RewardedVideoService& Start(Options options);
  static RewardedVideoService& Instance();

  std::shared_ptr<RewardedAd> Create(const std::string& adUnitId);
  // Moves every live video on and raises what is due; the game calls it every
  // frame with the real time.
  void Update(double realNow);

  // The video on screen, if any.
  std::optional<Playback> Playing() const;
  // The player leaves the video on screen; before it has played out, it pays nothing.
  void LeaveVideo();

  Mode mode() const { return options_.mode; }
  void mode(Mode value) { options_.mode = value; }
  const Options& options() const { return options_; }
  int loadRequests() const { return loadRequests_; }

 private:
  friend class RewardedAd;
  explicit RewardedVideoService(Options options) : options_(options) {}

  Options options_;
  std::vector<std::weak_ptr<RewardedAd>> ads_;
  std::weak_ptr<RewardedAd> onScreen_;
  double now_ = 0;
  int loadRequests_ = 0;
};
