#pragma once

// The command line of the game: parses the options, sets up the store, the assets
// and the backend, and runs the frame loop (windowed, headless or scripted).
class Launcher {
 public:
  static int Main(int argc, char** argv);
};
