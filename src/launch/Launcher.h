#pragma once
#include <optional>

#include "engine/scenario/ScenarioContext.h"
#include "launch/LaunchOptions.h"

// The command line of the game: parses the options, sets up the store, the assets
// and the backend, and runs the frame loop (windowed, headless or scripted).
class Launcher {
 public:
  static int Main(int argc, char** argv);

  // Fills `options`; an exit code when the run ends here (--help and --version: 0,
  // bad arguments: 2, with the usage printed).
  static std::optional<int> Parse(int argc, const char* const* argv, LaunchOptions& options);
  // The game does not start on a broken sheet: false, with every defect named on
  // stderr (file, line and column).
  static bool SheetsAreSound(const LaunchOptions& options);
  // How a script starts its game, and starts it again: headless, on the options' data
  // folder, at the wall clock the script has reached.
  static engine::ScenarioContext::Start ScriptedGame(const LaunchOptions& options);
};
