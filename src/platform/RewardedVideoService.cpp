#include "platform/RewardedVideoService.h"

#include <algorithm>

namespace {
std::unique_ptr<RewardedVideoService>& Current() {
  static std::unique_ptr<RewardedVideoService> service;
  return service;
}
}  // namespace

RewardedVideoService& RewardedVideoService::Start(Options options) {
  Current().reset(new RewardedVideoService(options));
  return *Current();
}

RewardedVideoService& RewardedVideoService::Instance() {
  if (!Current()) Start({});
  return *Current();
}

std::shared_ptr<RewardedAd> RewardedVideoService::Create(const std::string& adUnitId) {
  std::shared_ptr<RewardedAd> ad(new RewardedAd(*this, adUnitId));
  ads_.push_back(ad);
  return ad;
}

// Works on a snapshot holding every video alive until it has been stepped: a
// handler may drop the video it is called for, or make a new one (which starts
// at the next update).
void RewardedVideoService::Update(double realNow) {
  now_ = realNow;
  ads_.erase(std::remove_if(ads_.begin(), ads_.end(), [](const auto& ad) { return ad.expired(); }), ads_.end());
  std::vector<std::shared_ptr<RewardedAd>> live;
  for (const auto& weak : ads_)
    if (auto ad = weak.lock()) live.push_back(std::move(ad));
  for (const auto& ad : live) ad->Step(realNow);
}

std::optional<RewardedVideoService::Playback> RewardedVideoService::Playing() const {
  auto ad = onScreen_.lock();
  if (!ad || ad->state_ != RewardedAd::State::Playing) return std::nullopt;
  double length = options_.videoSeconds;
  return Playback{std::clamp(now_ - ad->since_, 0.0, length), length, ad->rewarded_};
}

void RewardedVideoService::LeaveVideo() {
  auto ad = onScreen_.lock();
  if (ad && ad->state_ == RewardedAd::State::Playing) ad->state_ = RewardedAd::State::Closing;
}
