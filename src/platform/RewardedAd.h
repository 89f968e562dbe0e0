#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"

class RewardedVideoService;

// One rewarded video of the video service, made for an ad unit by
// RewardedVideoService::Create. Loading and showing are requests: every event
// they lead to arrives later, from the service's Update on the main thread, never
// inside the call that asked. A video is shown once; a failed show leaves it loaded.
class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
 public:
  struct AdRequest {};
  struct AdError {
    std::string message;
  };
  struct Reward {
    std::string type;
    double amount = 0;
  };

  engine::Event<> OnAdLoaded;
  engine::Event<const AdError&> OnAdFailedToLoad;
  engine::Event<const AdError&> OnAdFailedToShow;
  engine::Event<> OnAdOpening;
  engine::Event<> OnAdClosed;
  engine::Event<const Reward&> OnUserEarnedReward;

  const std::string& adUnitId() const { return adUnitId_; }
  // Starts loading; ignored while a load runs, once loaded and once shown.
  void LoadAd(const AdRequest& request);
  bool IsLoaded() const { return state_ == State::Loaded; }
  void Show();

 private:
  friend class RewardedVideoService;
  enum class State { Idle, Loading, Loaded, ShowRequested, Playing, Closing, Shown };

  RewardedAd(RewardedVideoService& service, std::string adUnitId);
  // Moves the video on at the service's time `now`, raising what is due.
  void Step(double now);
  void StepLoading(double now);
  void StepShowing(double now);
  void StepPlaying(double now);

  RewardedVideoService& service_;
  std::string adUnitId_;
  State state_ = State::Idle;
  double since_ = -1;  // when the current load or playback began; -1 until the next step
  bool rewarded_ = false;
  std::optional<std::string> showFailure_;  // a show asked of a video that cannot play
};
