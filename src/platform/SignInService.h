#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

// The game-services account. This build simulates the outside service on the
// player's machine, with the behaviour the game relies on: authentication reports
// once, a moment later, on the main thread; a signed-in player is remembered
// across runs (a flag in the data folder, never the token) and signed in silently
// when the service is activated; the identity token exists only in memory.
class SignInService {
 public:
  struct ClientConfiguration {
    bool requestServerAuthCode = false;
    bool forceRefresh = false;
    bool requestIdToken = false;
  };
  struct Options {
    bool failAuthentication = false;  // every authentication reports failure
    double responseSeconds = 0.8;     // how long the service takes to answer
  };

  // A fresh service for a run of the game (a restart starts another).
  static SignInService& Start(Options options);
  static SignInService& Instance();

  void InitializeInstance(const ClientConfiguration& config);
  void SetDebugLogging(bool on) { debugLogging_ = on; }
  // Makes this the active social platform; signs a remembered player in silently.
  void Activate();
  // Starts signing in; `completion(success)` runs exactly once, later, from Update.
  void Authenticate(std::function<void(bool success)> completion);
  bool IsAuthenticated() const { return authenticated_; }
  std::optional<std::string> GetIdToken() const;
  void SignOut();
  // Delivers a due completion; the game calls it every frame on the main thread.
  void Update(double realNow);

  int authenticateCalls() const { return authenticateCalls_; }
  bool activated() const { return activated_; }
  bool pending() const { return static_cast<bool>(completion_); }
  static constexpr const char* kStateFile = "signin.json";

 private:
  explicit SignInService(Options options) : options_(options) {}
  void SignIn();
  void Remember(bool signedIn);
  void Debug(const std::string& line) const;

  Options options_;
  ClientConfiguration config_;
  bool configured_ = false;
  bool debugLogging_ = false;
  bool activated_ = false;
  bool authenticated_ = false;
  std::string token_;
  std::function<void(bool)> completion_;
  double startedAt_ = -1;
  int authenticateCalls_ = 0;
};
