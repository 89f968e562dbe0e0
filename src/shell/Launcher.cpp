/*
 * Turns the command line into an Options value and drives the engine with it. Main parses, fills
 * in default asset folders and hands over to RunHeadless, which owns the application from Start to
 * Shutdown. The exit code is 0 after a finished run or a help or version request, and 2 when the
 * arguments are refused or --headless is absent.
 */
#include "shell/Launcher.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <memory>

#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"

namespace {

struct Options {
  bool headless = false;
  int frames = 0;
  std::string scene;
  std::string dataDir;
  std::vector<std::string> assetsDirs;
};

std::vector<std::string> DefaultAssetsDirs() {
  // A build runs from the source tree's assets plus the ones it rendered (sounds).
  return {TOWERPOP_SOURCE_ASSETS, TOWERPOP_GENERATED_ASSETS};
}

int RunHeadless(const Options& options) {
  engine::ApplicationConfig config{options.assetsDirs, options.scene, 60};
  engine::Application app(std::make_unique<engine::HeadlessBackend>(), config);
  app.Start();
  // With frames at 0, the default, no frame runs; a quit request ends the loop early, and Shutdown
  // follows either way.
  for (int i = 0; i < options.frames && !app.quitRequested(); ++i) app.RunFrame();
  app.Shutdown();
  return 0;
}

}  // namespace

int Launcher::Main(int argc, char** argv) {
  CLI::App cli{"Tower Pop"};
  Options options;
  cli.set_version_flag("--version", std::string("Tower Pop ") + TOWERPOP_VERSION);
  cli.add_flag("--headless", options.headless, "Run without a window (simulated time)");
  cli.add_option("--frames", options.frames, "Run this many frames, then quit")->check(CLI::NonNegativeNumber);
  cli.add_option("--scene", options.scene, "Start in this scene instead of the first one");
  cli.add_option("--data-dir", options.dataDir, "Keep the player's data in this folder");
  cli.add_option("--assets", options.assetsDirs, "Load the assets from these folders");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Prints the message or the help text; CLI11's various nonzero codes all become 2.
    int code = cli.exit(e);
    return e.get_exit_code() == 0 ? code : 2;
  }
  // Folders given with --assets replace the defaults rather than add to them.
  if (options.assetsDirs.empty()) options.assetsDirs = DefaultAssetsDirs();
  if (!options.headless) {
    std::cerr << "the window is not available yet; run with --headless\n";
    return 2;
  }
  return RunHeadless(options);
}
