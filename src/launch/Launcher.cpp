#include "launch/Launcher.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>

#include "data/GlobalData.h"
#include "data/SheetVerdict.h"
#include "engine/app/Application.h"
#include "engine/app/WakeCheck.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/AssetChecks.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/Resources.h"
#include "engine/io/SceneManager.h"
#include "engine/io/TemporaryFolder.h"
#include "engine/scenario/ScenarioDriver.h"
#include "launch/FrameLog.h"
#include "launch/GameSession.h"
#include "launch/SceneTour.h"

namespace {

std::vector<std::string> DefaultAssetsDirs() {
  // A build runs from the source tree's assets plus the ones it rendered (sounds).
  return {TOWERPOP_SOURCE_ASSETS, TOWERPOP_GENERATED_ASSETS};
}

engine::ApplicationConfig Config(const LaunchOptions& options) {
  return engine::ApplicationConfig{options.assetsDirs, options.scene, 60};
}

// Runs frames until the game quits or `frames` have run, then writes the screenshot
// of the last frame if one was asked for. A window with no frame count runs until it
// is closed; a headless run does just the frames it is given.
int RunLoop(engine::Application& app, const LaunchOptions& options, bool windowed) {
  engine::Backend& backend = app.backend();
  FrameLog log(options.frameLog);
  SceneTour tour(options.tourFrames);
  app.Start();
  bool endless = (windowed || options.tourFrames > 0) && options.frames == 0;
  for (int i = 0; (endless || i < options.frames) && !app.quitRequested(); ++i) {
    log.BeginFrame();
    app.RunFrame();
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    log.EndFrame(i, scene ? scene->name() : "");
    if (tour.AfterFrame()) break;
    if (windowed) backend.Pace(engine::Application::targetFrameRate());
  }
  int code = 0;
  if (!options.screenshot.empty() && !backend.SaveScreenshot(app.lastDrawList(), options.screenshot)) code = 1;
  app.Shutdown();
  return code;
}

int RunHeadless(const LaunchOptions& options) {
  engine::Application app(std::make_unique<engine::HeadlessBackend>(), Config(options));
  GameSession::Open(options, app);
  return RunLoop(app, options, false);
}

// A scenario plays against the headless game on its own data folder: the one given,
// or a fresh temporary one, never the player's.
int RunScript(LaunchOptions options) {
  std::optional<engine::TemporaryFolder> temporary;
  if (options.dataDir.empty()) {
    temporary.emplace();
    options.dataDir = temporary->path();
  }
  auto start = [options](const engine::DateTime& wallClock) {
    auto backend = std::make_unique<engine::HeadlessBackend>();
    backend->SetWallClock(wallClock);
    auto app = std::make_unique<engine::Application>(std::move(backend), Config(options));
    GameSession::Open(options, *app);
    app->Start();
    return app;
  };
  return engine::ScenarioDriver::Run(options.script, start, std::cout);
}

int RunWindowed(const LaunchOptions& options) {
  engine::SdlBackendOptions windowOptions;
  windowOptions.fullscreen = options.fullscreen;
  std::unique_ptr<engine::SdlBackend> backend;
  try {
    backend = std::make_unique<engine::SdlBackend>(windowOptions);
  } catch (const std::runtime_error& e) {
    std::cerr << e.what() << "\n(run with --headless where there is no display)\n";
    return 1;
  }
  engine::Application app(std::move(backend), Config(options));
  GameSession::Open(options, app);
  return RunLoop(app, options, true);
}

// The game does not start on a broken sheet: every defect is named, file, line
// and column, and the run ends.
bool SheetsAreSound(const LaunchOptions& options) {
  engine::Resources::SetRoots(options.assetsDirs);
  if (SheetVerdict::Vouches()) return true;  // the build checked these very sheets
  std::vector<std::string> problems = GlobalData::ValidateSheets();
  for (const auto& p : problems) std::cerr << p << "\n";
  if (!problems.empty()) std::cerr << "the game cannot start: " << problems.size() << " problem(s) in its sheets\n";
  return problems.empty();
}

// At build time: a broken sheet leaves no verdict, and the game then checks at every
// start and refuses to; the build itself goes on, so the defect can be seen and fixed.
int WriteSheetVerdict(const LaunchOptions& options) {
  engine::Resources::SetRoots(options.assetsDirs);
  std::vector<std::string> problems = SheetVerdict::Write(options.sheetVerdict);
  for (const auto& p : problems) std::cerr << p << "\n";
  if (!problems.empty()) std::cerr << "no sheet verdict: " << problems.size() << " problem(s) in the sheets\n";
  return 0;
}

int CheckAssets(const LaunchOptions& options) {
  engine::Application app(std::make_unique<engine::HeadlessBackend>(), Config(options));
  // Each scene and prefab wakes in a scratch game of its own, on the assets above.
  engine::WakeCheck::SetScratchWorld([] {
    auto scratch =
        std::make_unique<engine::Application>(std::make_unique<engine::HeadlessBackend>(), engine::ApplicationConfig{});
    GameSession::OpenScratch(*scratch);
    return scratch;
  });
  std::vector<std::string> problems = engine::AssetChecks::RunAll();
  for (const auto& p : problems) std::cerr << p << "\n";
  std::cout << (problems.empty() ? "assets: all good" : "assets: " + std::to_string(problems.size()) + " problem(s)")
            << "\n";
  return problems.empty() ? 0 : 1;
}

int ListComponents() {
  for (const auto& name : engine::ComponentRegistry::RegisteredNames()) std::cout << name << "\n";
  return 0;
}

}  // namespace

std::optional<int> Launcher::Parse(int argc, const char* const* argv, LaunchOptions& o) {
  CLI::App cli{"Tower Pop: an idle tower builder joined to a timed block-pop puzzle"};
  cli.set_version_flag("--version", std::string("Tower Pop ") + TOWERPOP_VERSION);
  cli.add_option("--data-dir", o.dataDir, "Keep the player's data in this folder");
  cli.add_option("--scene", o.scene, "Start in this scene instead of the first one");
  const std::map<std::string, LaunchOptions::Language> languages{{"KOR", LaunchOptions::Language::KOR},
                                                                 {"ENG", LaunchOptions::Language::ENG},
                                                                 {"JPN", LaunchOptions::Language::JPN}};
  std::string language;
  cli.add_option("--language", language, "Play in this language")
      ->check(CLI::IsMember({"KOR", "ENG", "JPN"}))
      ->option_text("KOR|ENG|JPN");
  auto* fullscreen = cli.add_flag("--fullscreen", o.fullscreen, "Start in full screen");
  cli.add_flag("--windowed", o.windowed, "Start in a window (the default)")->excludes(fullscreen);
  cli.add_flag("--headless", o.headless, "Run without a window (simulated time)");
  cli.add_option("--frames", o.frames, "Run this many frames, then quit")->check(CLI::NonNegativeNumber);
  cli.add_option("--seed", o.seed, "Seed the random source");
  cli.add_option("--screenshot", o.screenshot, "After the frames, save the last frame as a 1080 x 1920 PNG");
  cli.add_flag("--check-assets", o.checkAssets, "Check that every scene and prefab loads and what they name exists");
  cli.add_flag("--list-components", o.listComponents, "Print the component types that scene files can name");
  cli.add_option("--script", o.script, "Run a scenario script (with --headless)")->check(CLI::ExistingFile);
  cli.add_option("--assets", o.assetsDirs, "Load the assets from these folders");
  cli.add_option("--write-sheet-verdict", o.sheetVerdict,
                 "Check the sheets and, when they pass, write the verdict that lets a start skip the check");
  cli.add_option("--frame-log", o.frameLog, "Write each frame's end time, length and scene to this file");
  cli.add_option("--tour", o.tourFrames, "Run this many frames in each scene of the scene list in turn, then quit")
      ->check(CLI::NonNegativeNumber);
  std::string signin = "ok";
  cli.add_option("--signin", signin, "How the sign-in service answers")->check(CLI::IsMember({"ok", "fail"}));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return cli.exit(e);  // --help, --version
    std::cerr << e.what() << "\n\n" << cli.help();
    return 2;
  }
  if (!language.empty()) o.language = languages.at(language);
  o.signinFails = signin == "fail";
  if (o.assetsDirs.empty()) o.assetsDirs = DefaultAssetsDirs();
  return std::nullopt;
}

int Launcher::Main(int argc, char** argv) {
  LaunchOptions options;
  if (auto code = Parse(argc, argv, options)) return *code;
  if (options.listComponents) return ListComponents();
  if (options.checkAssets) return CheckAssets(options);
  if (!options.sheetVerdict.empty()) return WriteSheetVerdict(options);
  if (!SheetsAreSound(options)) return 1;
  if (!options.script.empty()) return RunScript(options);
  return options.headless ? RunHeadless(options) : RunWindowed(options);
}
