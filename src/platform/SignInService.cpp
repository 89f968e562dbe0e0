/*
 * Simulates an account service behind one shared instance. Authenticate stores a completion, and
 * Update answers it once the response time has passed. Success creates a new token and writes the
 * flag that lets Activate sign in silently on a later run. Configuration and activation are
 * checked when the answer falls due, not when it is requested.
 */
#include "platform/SignInService.h"

#include <random>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"

namespace {
std::unique_ptr<SignInService>& Current() {
  static std::unique_ptr<SignInService> service;
  return service;
}

std::string NewToken() {
  std::random_device device;
  std::uniform_int_distribution<int> hex(0, 15);
  std::string token;
  for (int i = 0; i < 48; ++i) token += "0123456789abcdef"[hex(device)];
  return token;
}
}  // namespace

SignInService& SignInService::Start(Options options) {
  Current().reset(new SignInService(options));
  return *Current();
}

SignInService& SignInService::Instance() {
  if (!Current()) Start({});
  return *Current();
}

void SignInService::Debug(const std::string& line) const {
  if (debugLogging_) engine::Log::Info("sign-in: ", line);
}

void SignInService::InitializeInstance(const ClientConfiguration& config) {
  config_ = config;
  configured_ = true;
  Debug("configured");
}

void SignInService::Activate() {
  activated_ = true;
  auto state = engine::DataFolder::Read(kStateFile);
  if (!state) return;
  // With exceptions off, malformed text gives a discarded value that is not an object, so the
  // player counts as not remembered.
  auto json = nlohmann::json::parse(*state, nullptr, false);
  bool remembered = json.is_object() && json.value("signedIn", false) == true;
  if (remembered && !options_.failAuthentication) {
    SignIn();
    Debug("signed in silently");
  }
}

void SignInService::Authenticate(std::function<void(bool)> completion) {
  ++authenticateCalls_;
  if (completion_) {
    // One answer per request: a second request while one runs joins its answer.
    auto first = std::move(completion_);
    // Callbacks run in the order of their requests, and startedAt_ is kept, so joining does not
    // prolong the wait.
    completion_ = [first, completion](bool ok) {
      first(ok);
      if (completion) completion(ok);
    };
    return;
  }
  // A stored completion also marks a request as pending, so an empty one is replaced by a function
  // that does nothing.
  completion_ = completion ? std::move(completion) : [](bool) {};
  startedAt_ = -1;
  Debug("authenticating");
}

void SignInService::Update(double realNow) {
  if (!completion_) return;
  // The wait is counted from the first Update after the request, since Authenticate is given no
  // time.
  if (startedAt_ < 0) startedAt_ = realNow;
  if (realNow - startedAt_ < options_.responseSeconds) return;
  bool ok = configured_ && activated_ && !options_.failAuthentication;
  if (ok) {
    SignIn();
    Remember(true);
  }
  Debug(ok ? "signed in" : "sign-in failed");
  auto completion = std::move(completion_);
  // Emptied before the call, so a handler that authenticates again starts a new request instead of
  // joining the finished one.
  completion_ = nullptr;
  completion(ok);
}

std::optional<std::string> SignInService::GetIdToken() const {
  if (!authenticated_ || !config_.requestIdToken) return std::nullopt;
  return token_;
}

void SignInService::SignOut() {
  authenticated_ = false;
  token_.clear();
  Remember(false);
  Debug("signed out");
}

void SignInService::SignIn() {
  authenticated_ = true;
  token_ = NewToken();
}

void SignInService::Remember(bool signedIn) {
  engine::DataFolder::Replace(kStateFile, nlohmann::json{{"signedIn", signedIn}}.dump() + "\n");
}
