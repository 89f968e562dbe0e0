#pragma once
#include "launch/LaunchOptions.h"

namespace engine {
class Application;
}

// What a run of the game needs besides the engine: the player's data folder and
// settings store (closed cleanly at quit), the platform services, and the
// launcher's choices written into the record before the game starts.
class GameSession {
 public:
  static void Open(const LaunchOptions& options, engine::Application& app);
  // A run that changes nothing outside it, for the asset check's scratch worlds:
  // the settings store in memory, a data folder of its own that goes with the run,
  // the simulated services, a fixed seed.
  static void OpenScratch(engine::Application& app);

 private:
  static void StartServices(const LaunchOptions& options);
};
