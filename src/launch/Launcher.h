#pragma once
#include <optional>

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
};
