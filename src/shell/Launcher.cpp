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
  std::string assetsDir;
};

std::string DefaultAssetsDir() {
  // An installed game keeps its assets beside the executable; a build runs from
  // the source tree's.
  std::error_code ec;
  auto beside = std::filesystem::current_path(ec) / "assets";
  if (std::filesystem::is_directory(beside / "Scenes", ec)) return beside.string();
  return TOWERPOP_SOURCE_ASSETS;
}

int RunHeadless(const Options& options) {
  engine::ApplicationConfig config{options.assetsDir, options.scene, 60};
  engine::Application app(std::make_unique<engine::HeadlessBackend>(), config);
  app.Start();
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
  cli.add_option("--assets", options.assetsDir, "Load the assets from this folder");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    int code = cli.exit(e);
    return e.get_exit_code() == 0 ? code : 2;
  }
  if (options.assetsDir.empty()) options.assetsDir = DefaultAssetsDir();
  if (!options.headless) {
    std::cerr << "the window is not available yet; run with --headless\n";
    return 2;
  }
  return RunHeadless(options);
}
