#include "launch/GameSession.h"

#include <memory>
#include <random>

#include "data/GlobalData.h"
#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/TemporaryFolder.h"
#include "platform/RewardedVideoService.h"
#include "platform/SignInService.h"

void GameSession::Open(const LaunchOptions& options, engine::Application& app) {
  // Without a data folder the store keeps this run's values in memory and says so.
  engine::DataFolder::Choose(options.dataDir.empty() ? app.backend().PlayerDataFolder() : options.dataDir);
  engine::PlayerPrefs::Open(engine::DataFolder::path());
  app.AtShutdown([] { engine::PlayerPrefs::Close(); });
  StartServices(options);
}

void GameSession::OpenScratch(engine::Application& app) {
  auto folder = std::make_shared<engine::TemporaryFolder>();
  engine::DataFolder::Choose(folder->path());
  engine::PlayerPrefs::OpenInMemory();
  app.AtShutdown([folder] { engine::PlayerPrefs::Close(); });
  LaunchOptions options;
  options.seed = 1;
  StartServices(options);
}

void GameSession::StartServices(const LaunchOptions& options) {
  // The launcher's language choice; the game itself never writes this key.
  if (options.language)
    GlobalData::UserData::CurrentLanguage(static_cast<GlobalData::LanguageTable::LANGUAGE>(*options.language));
  GlobalData::StartRun();
  SignInService::Start({options.signinFails, 0.8});
  RewardedVideoService::Options ads;
  ads.mode = options.ads;
  RewardedVideoService::Start(ads);
  // A seed makes a run repeatable (scripted puzzle games play the same board).
  engine::Random::Seed(options.seed ? *options.seed : std::random_device{}());
}
