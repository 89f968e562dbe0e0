#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "platform/RewardedAd.h"
#include "shell/AdVideoLayer.h"
#include "shell/MonoSingleton.h"

// The rewarded-video gateway: keeps one video of the video service loaded, says
// whether it is ready, shows it on request and runs the requester's reward action
// when the service reports the reward earned. The service plays a shown video on
// the gateway's own full-screen layer, `layer`.
class Mgr_Admob : public MonoSingleton<Mgr_Admob> {
 public:
  using OnAdLoadedDelegate = std::function<void(bool isloaded)>;
  // The wait before the first retry of a failed load; each failure in a row doubles
  // it, up to the cap.
  static constexpr double kFirstRetrySeconds = 1;
  static constexpr double kMaxRetrySeconds = 60;

  engine::Event<bool> OnAdLoaded;
  std::shared_ptr<RewardedAd> videoAd;
  std::string videoID;
  std::function<void()> RewardCallback;
  engine::Ref<AdVideoLayer> layer;

  bool isLoaded() const { return videoAd && videoAd->IsLoaded(); }
  // Shows a video as soon as one is ready; `callback` runs when its reward is earned.
  void Show(std::function<void()> callback);
  // The wait before the next retry of a failed load.
  double retryDelay() const { return retryDelay_; }

 protected:
  void OnInitialize() override;
  void Start() override;
  void Update() override;

 private:
  void Handle(RewardedAd& ad);
  void Load();
  std::shared_ptr<RewardedAd> ReloadAd();
  // Puts `next` in place of the current video, which lives on to the end of the
  // frame: the event being handled may be its own.
  void Replace(std::shared_ptr<RewardedAd> next);
  void RaiseLoaded(bool isloaded);
  engine::Routine ShowRewardAd();
  engine::Routine RetryLoad(double delay);
  engine::Routine ForgetReplaced();
  void MakeLayer();

  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const RewardedAd::AdError& error);
  void HandleOnAdFailedToShow(const RewardedAd::AdError& error);
  void HandleOnAdOpening();
  void HandleOnAdClosed();
  void HandleOnUserEarnedReward(const RewardedAd::Reward& reward);

  std::vector<engine::Subscription> handlers_;
  struct Replaced {
    std::shared_ptr<RewardedAd> ad;
    std::vector<engine::Subscription> handlers;
  };
  std::vector<Replaced> replaced_;
  double retryDelay_ = kFirstRetrySeconds;
};
