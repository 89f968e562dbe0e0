/*
 * Takes one video through loading, showing and closing as a state machine. LoadAd and Show only
 * record a request or a failure, and the service's Step acts on it later and raises the event.
 * Opening claims the service's screen slot and closing frees it, so another video asked to show in
 * between is refused.
 */
#include "platform/RewardedAd.h"

#include <utility>

#include "platform/RewardedVideoService.h"

RewardedAd::RewardedAd(RewardedVideoService& service, std::string adUnitId)
    : service_(service), adUnitId_(std::move(adUnitId)) {}

void RewardedAd::LoadAd(const AdRequest& /*request*/) {
  if (state_ != State::Idle) return;
  state_ = State::Loading;
  since_ = -1;
  ++service_.loadRequests_;
}

void RewardedAd::Show() {
  if (state_ == State::Loaded) {
    state_ = State::ShowRequested;
    return;
  }
  // The state is left alone, so a needless Show does not disturb a load or a playback under way.
  showFailure_ = state_ == State::Idle || state_ == State::Loading ? "the video is not loaded yet"
                                                                   : "the video has been shown already";
}

// Each branch raises last: a handler may replace this video (the gateway does on
// close) and must find it done.
void RewardedAd::Step(double now) {
  if (showFailure_) {
    AdError error{*showFailure_};
    // Cleared before raising, so a handler that calls Show again can record a new failure.
    showFailure_.reset();
    OnAdFailedToShow.Raise(error);
    return;
  }
  switch (state_) {
    case State::Loading:
      StepLoading(now);
      break;
    case State::ShowRequested:
      StepShowing(now);
      break;
    case State::Playing:
      StepPlaying(now);
      break;
    case State::Closing:
      state_ = State::Shown;
      if (service_.onScreen_.lock().get() == this) service_.onScreen_.reset();
      OnAdClosed.Raise();
      break;
    default:
      break;
  }
}

void RewardedAd::StepLoading(double now) {
  // LoadAd has no clock, so the first step stamps the start: with 1.5 seconds to load and a first
  // step at 20.0, the answer comes from 21.5 on.
  if (since_ < 0) since_ = now;
  const auto& options = service_.options();
  if (options.mode == RewardedVideoService::Mode::NeverLoad || now - since_ < options.loadSeconds) return;
  if (adUnitId_.empty() || options.mode == RewardedVideoService::Mode::FailLoad) {
    // Back to Idle, so LoadAd can be tried again.
    state_ = State::Idle;
    OnAdFailedToLoad.Raise({adUnitId_.empty() ? "no ad unit identifier" : "no video to show"});
    return;
  }
  state_ = State::Loaded;
  OnAdLoaded.Raise();
}

// A show that fails leaves the video loaded, so it can be shown again.
void RewardedAd::StepShowing(double now) {
  auto other = service_.onScreen_.lock();
  if (service_.mode() == RewardedVideoService::Mode::FailShow || (other && other.get() != this)) {
    state_ = State::Loaded;
    OnAdFailedToShow.Raise({other ? "another video is on screen" : "the video could not be played"});
    return;
  }
  state_ = State::Playing;
  since_ = now;
  rewarded_ = false;
  service_.onScreen_ = weak_from_this();
  OnAdOpening.Raise();
}

void RewardedAd::StepPlaying(double now) {
  // Paying does not end playback: the video stays in Playing until LeaveVideo, and the flag keeps
  // later steps from paying twice.
  if (rewarded_ || now - since_ < service_.options().videoSeconds) return;
  rewarded_ = true;
  OnUserEarnedReward.Raise({"coins", 1});
}
