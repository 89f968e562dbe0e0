#include "shell/Mgr_Admob.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/Prefab.h"
#include "engine/io/Resources.h"
#include "engine/routine/WaitForEndOfFrame.h"
#include "engine/routine/WaitForNextFrame.h"
#include "engine/routine/WaitForSecondsRealtime.h"
#include "platform/RewardedVideoService.h"

ENGINE_REGISTER_COMPONENT(Mgr_Admob);

namespace {
constexpr const char* kLayerTemplate = "Prefabs/AdVideo";
}

void Mgr_Admob::OnInitialize() {
  MonoSingleton::OnInitialize();
  MakeLayer();
}

// The layer the service shows its videos on lives with the gateway, above the
// popup layer, for the whole run.
void Mgr_Admob::MakeLayer() {
  auto prefab = engine::Resources::Load<engine::Prefab>(kLayerTemplate);
  if (!prefab) {
    engine::Log::Error("ad gateway: the template ", kLayerTemplate, " is missing; videos play unseen");
    return;
  }
  if (engine::GameObject* copy = engine::Instantiate(prefab, gameObject())) layer = copy->GetComponent<AdVideoLayer>();
}

void Mgr_Admob::Start() {
  videoID = TOWERPOP_AD_UNIT_ID;
  videoAd = RewardedVideoService::Instance().Create(videoID);
  Handle(*videoAd);
  Load();
}

void Mgr_Admob::Update() { RewardedVideoService::Instance().Update(engine::Time::realtimeSinceStartup()); }

void Mgr_Admob::Handle(RewardedAd& ad) {
  handlers_.clear();
  handlers_.push_back(ad.OnAdLoaded.Subscribe([this] { HandleOnAdLoaded(); }));
  handlers_.push_back(ad.OnAdFailedToLoad.Subscribe([this](const auto& e) { HandleOnAdFailedToLoad(e); }));
  handlers_.push_back(ad.OnAdFailedToShow.Subscribe([this](const auto& e) { HandleOnAdFailedToShow(e); }));
  handlers_.push_back(ad.OnAdOpening.Subscribe([this] { HandleOnAdOpening(); }));
  handlers_.push_back(ad.OnAdClosed.Subscribe([this] { HandleOnAdClosed(); }));
  handlers_.push_back(ad.OnUserEarnedReward.Subscribe([this](const auto& r) { HandleOnUserEarnedReward(r); }));
}

void Mgr_Admob::Load() { videoAd->LoadAd({}); }

std::shared_ptr<RewardedAd> Mgr_Admob::ReloadAd() {
  auto next = RewardedVideoService::Instance().Create(videoID);
  next->LoadAd({});
  return next;
}

void Mgr_Admob::Replace(std::shared_ptr<RewardedAd> next) {
  if (replaced_.empty()) StartCoroutine(ForgetReplaced());
  replaced_.push_back({std::move(videoAd), std::move(handlers_)});
  videoAd = std::move(next);
  Handle(*videoAd);
}

engine::Routine Mgr_Admob::ForgetReplaced() {
  co_await engine::WaitForEndOfFrame{};
  replaced_.clear();
}

void Mgr_Admob::RaiseLoaded(bool isloaded) {
  if (!OnAdLoaded.empty()) OnAdLoaded.Raise(isloaded);
}

void Mgr_Admob::Show(std::function<void()> callback) {
  RewardCallback = std::move(callback);
  StartCoroutine(ShowRewardAd());
}

// No time limit: a request made while no video is ready waits for the next one.
engine::Routine Mgr_Admob::ShowRewardAd() {
  while (!isLoaded()) co_await engine::WaitForNextFrame{};
  videoAd->Show();
}

void Mgr_Admob::HandleOnAdLoaded() {
  retryDelay_ = kFirstRetrySeconds;
  RaiseLoaded(true);
}

// Retried after a wait that grows with each failure in a row: a service that keeps
// failing would otherwise be asked again at every answer.
void Mgr_Admob::HandleOnAdFailedToLoad(const RewardedAd::AdError& error) {
  engine::Log::Info("ad gateway: no video loaded (", error.message, "); next try in ", retryDelay_, " s");
  RaiseLoaded(false);
  StartCoroutine(RetryLoad(retryDelay_));
  retryDelay_ = std::min(retryDelay_ * 2, kMaxRetrySeconds);
}

engine::Routine Mgr_Admob::RetryLoad(double delay) {
  co_await engine::WaitForSecondsRealtime(delay);
  Replace(ReloadAd());
}

// The video stays loaded and can be shown again.
void Mgr_Admob::HandleOnAdFailedToShow(const RewardedAd::AdError& error) {
  engine::Log::Info("ad gateway: the video did not show (", error.message, ")");
  RaiseLoaded(false);
}

void Mgr_Admob::HandleOnAdOpening() { RaiseLoaded(false); }

void Mgr_Admob::HandleOnAdClosed() {
  RaiseLoaded(false);
  Replace(ReloadAd());
}

// Runs a copy: the action may ask for another video, which replaces RewardCallback.
void Mgr_Admob::HandleOnUserEarnedReward(const RewardedAd::Reward& /*reward*/) {
  if (auto reward = RewardCallback) reward();
}
