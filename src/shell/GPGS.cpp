/*
 * Passes sign-in requests to the platform service and keeps the popup manager's loading state in
 * step with them. Init configures the service before activating it, and Update hands it the
 * real-time clock every frame.
 */
#include "shell/GPGS.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/ComponentRegistry.h"
#include "platform/SignInService.h"
#include "shell/Mgr_Popup.h"

ENGINE_REGISTER_COMPONENT(GPGS);

void GPGS::Init() {
  SignInService& service = SignInService::Instance();
  SignInService::ClientConfiguration config;
  config.requestServerAuthCode = true;
  config.forceRefresh = false;
  config.requestIdToken = true;
  service.InitializeInstance(config);
  service.SetDebugLogging(true);
  service.Activate();
}

void GPGS::GPGSLogin(std::function<void()> callback) {
  SignInService& service = SignInService::Instance();
  if (service.IsAuthenticated()) {
    // Already signed in: the callback runs before GPGSLogin returns, and no loading screen is
    // shown.
    if (callback) callback();
    return;
  }
  if (Mgr_Popup* popup = Mgr_Popup::instance()) {
    // Raises the popup stack by one for the length of the sign-in; the completion handler lowers
    // it again.
    popup->PopupStack(popup->PopupStack() + 1);
    popup->Loading(true);
  }
  // The handler holds its own copy of callback, which may run after this call has returned, and
  // looks the popup manager up afresh.
  service.Authenticate([callback](bool) {
    // A failed or cancelled sign-in goes on exactly as a successful one.
    if (Mgr_Popup* p = Mgr_Popup::instance()) {
      p->PopupStack(p->PopupStack() - 1);
      p->Loading(false);
    }
    if (callback) callback();
  });
}

bool GPGS::isLogin() const { return SignInService::Instance().IsAuthenticated(); }

void GPGS::Logout() { SignInService::Instance().SignOut(); }

std::optional<std::string> GPGS::GetTokens() const {
  if (!isLogin()) {
    engine::Log::Info("game services: the player is not connected");
    return std::nullopt;
  }
  return SignInService::Instance().GetIdToken();
}

void GPGS::Update() { SignInService::Instance().Update(engine::Time::realtimeSinceStartup()); }
