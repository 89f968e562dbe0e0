#pragma once
#include <functional>
#include <optional>
#include <string>

#include "shell/MonoSingleton.h"

// The game-services sign-in as the game uses it: configure and activate once,
// sign in on demand with the screen dimmed while the service works.
class GPGS : public MonoSingleton<GPGS> {
 public:
  void Init();
  // Signs the player in if needed, then runs `callback`, whatever the outcome.
  void GPGSLogin(std::function<void()> callback);
  bool isLogin() const;
  void Logout();
  std::optional<std::string> GetTokens() const;

 protected:
  void Update() override;
};
