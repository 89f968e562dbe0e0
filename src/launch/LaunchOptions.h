#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/media/TtfFontMetrics.h"
#include "platform/RewardedVideoService.h"

// What the command line asked for.
struct LaunchOptions {
  enum class Language { KOR = 0, ENG = 1, JPN = 2 };  // the values the store keeps

  bool headless = false;
  bool fullscreen = false;
  bool windowed = false;
  bool checkAssets = false;
  bool listComponents = false;
  bool signinFails = false;  // --signin fail: the sign-in service refuses every player
  RewardedVideoService::Mode ads = RewardedVideoService::Mode::Fill;  // --ads: how the video service answers
  int frames = 0;                                                     // 0: until the game quits
  int tourFrames = 0;  // --tour: frames in each scene of the list, then the next
  std::string scene;
  std::string dataDir;
  std::string screenshot;
  std::string script;
  std::string frameLog;
  std::string sheetVerdict;                                         // --write-sheet-verdict FILE
  std::string fontFile = engine::TtfFontMetrics::kDefaultFontFile;  // the browser's launcher names its own
  std::optional<Language> language;
  std::optional<unsigned long long> seed;
  std::vector<std::string> assetsDirs;
};
