#include "launch/Launcher.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <limits>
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

// What a headless screenshot shows when no frame count is given: the first second.
constexpr int kScreenshotFrames = 60;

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

// Headless runs and scripts play on a data folder of their own: the one given, or
// a fresh temporary one that goes with the run, never the player's.
std::unique_ptr<engine::TemporaryFolder> OwnDataFolder(LaunchOptions& options) {
  if (!options.dataDir.empty()) return nullptr;
  auto temporary = std::make_unique<engine::TemporaryFolder>();
  options.dataDir = temporary->path();
  return temporary;
}

int RunHeadless(LaunchOptions options) {
  auto temporary = OwnDataFolder(options);
  engine::Application app(std::make_unique<engine::HeadlessBackend>(), Config(options));
  GameSession::Open(options, app);
  return RunLoop(app, options, false);
}

int RunScript(LaunchOptions options) {
  auto temporary = OwnDataFolder(options);
  return engine::ScenarioDriver::Run(options.script, Launcher::ScriptedGame(options), std::cout);
}

int RunWindowed(const LaunchOptions& options) {
  engine::SdlBackendOptions windowOptions;
  windowOptions.fullscreen = options.fullscreen;
  std::unique_ptr<engine::SdlBackend> backend;
  try {
    backend = std::make_unique<engine::SdlBackend>(windowOptions);
  } catch (const std::runtime_error& e) {
    std::cerr << e.what() << "\nRun with --headless to play without a window, or under xvfb-run.\n";
    return 1;
  }
  engine::Application app(std::move(backend), Config(options));
  GameSession::Open(options, app);
  return RunLoop(app, options, true);
}

// An unknown start scene is a mistake on the command line, not a black screen.
bool StartSceneExists(const LaunchOptions& options) {
  if (options.scene.empty() || engine::SceneManager::BuildIndexOf(options.scene) >= 0) return true;
  std::string names;
  for (const auto& name : engine::SceneManager::sceneList()) names += (names.empty() ? "" : ", ") + name;
  std::cerr << "--scene: there is no scene \"" << options.scene << "\"; the scenes are " << names << "\n";
  return false;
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

// CLI11's own range check answers "-1" with the range of a double, 309 digits long;
// these say in plain words what is wanted.
CLI::Validator WholeNumber(unsigned long long most) {
  std::string wanted = "a whole number from 0 to " + std::to_string(most);
  return CLI::Validator(
      [most, wanted](std::string& text) -> std::string {
        bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
        errno = 0;
        unsigned long long value = digits ? std::strtoull(text.c_str(), nullptr, 10) : 0;
        if (!digits || errno == ERANGE || value > most) return "expected " + wanted + ", got \"" + text + "\"";
        return {};
      },
      "");
}

// An empty folder name is most likely an unset variable ("--data-dir $DIR"): taking
// it as "no folder given" would write the player's own save.
CLI::Validator FolderName() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        return text.empty() ? "the folder name is empty (is a variable unset?)" : std::string();
      },
      "");
}

// Parses `args` (without the program's name) into `o`.
std::optional<int> ParseArgs(const std::vector<std::string>& args, LaunchOptions& o) {
  CLI::App cli{"Tower Pop: an idle tower builder joined to a timed block-pop puzzle"};
  cli.set_version_flag("--version", std::string("Tower Pop ") + TOWERPOP_VERSION);
  // A later option wins over an earlier one, so a command line can override a script's.
  cli.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  cli.add_option("--data-dir", o.dataDir, "Keep the player's data in this folder (headless: a fresh temporary one)")
      ->check(FolderName());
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
  auto* frames = cli.add_option("--frames", o.frames, "Run this many frames, then quit")
                     ->check(WholeNumber(std::numeric_limits<int>::max()))
                     ->option_text("N");
  cli.add_option("--seed", o.seed, "Seed the random source")
      ->check(WholeNumber(std::numeric_limits<unsigned long long>::max()))
      ->option_text("N");
  cli.add_option("--screenshot", o.screenshot,
                 "After the frames, save the last frame as a 1080 x 1920 PNG (headless: after " +
                     std::to_string(kScreenshotFrames) + " frames unless --frames says)");
  cli.add_flag("--check-assets", o.checkAssets, "Check that every scene and prefab loads and what they name exists");
  cli.add_flag("--list-components", o.listComponents, "Print the component types that scene files can name");
  cli.add_option("--script", o.script, "Run a scenario script (with --headless)")->check(CLI::ExistingFile);
  cli.add_option("--assets", o.assetsDirs, "Load the assets from these folders")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  cli.add_option("--write-sheet-verdict", o.sheetVerdict,
                 "Check the sheets and, when they pass, write the verdict that lets a start skip the check");
  cli.add_option("--frame-log", o.frameLog, "Write each frame's end time, length and scene to this file");
  cli.add_option(
         "--tour", o.tourFrames,
         "Run this many frames in each scene of the scene list in turn and back in the one before the last, then quit")
      ->check(CLI::NonNegativeNumber);
  std::string signin = "ok";
  cli.add_option("--signin", signin, "How the sign-in service answers")->check(CLI::IsMember({"ok", "fail"}));
  const std::map<std::string, RewardedVideoService::Mode> adModes{
      {"ok", RewardedVideoService::Mode::Fill},
      {"fail-load", RewardedVideoService::Mode::FailLoad},
      {"fail-show", RewardedVideoService::Mode::FailShow},
      {"never-load", RewardedVideoService::Mode::NeverLoad}};
  std::string ads = "ok";
  cli.add_option("--ads", ads, "How the rewarded-video service answers")
      ->check(CLI::IsMember({"ok", "fail-load", "fail-show", "never-load"}))
      ->option_text("ok|fail-load|fail-show|never-load");
  std::vector<const char*> argv{"towerpop"};
  for (const auto& arg : args) argv.push_back(arg.c_str());
  try {
    cli.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return cli.exit(e);  // --help, --version
    std::cerr << e.what() << "\n\n" << cli.help();
    return 2;
  }
  if (!language.empty()) o.language = languages.at(language);
  o.signinFails = signin == "fail";
  o.ads = adModes.at(ads);
  if (o.assetsDirs.empty()) o.assetsDirs = DefaultAssetsDirs();
  // A picture of no frame at all would be black.
  if (o.headless && !o.screenshot.empty() && frames->count() == 0) o.frames = kScreenshotFrames;
  return std::nullopt;
}

}  // namespace

std::optional<int> Launcher::Parse(int argc, const char* const* argv, LaunchOptions& o) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (auto code = ParseArgs(args, o)) return code;
  if (o.script.empty()) return std::nullopt;
  // A script's own options come first, so that the command line can override them.
  std::vector<std::string> withScript = engine::ScenarioDriver::ScriptOptions(o.script);
  if (withScript.empty()) return std::nullopt;
  withScript.insert(withScript.end(), args.begin(), args.end());
  o = LaunchOptions{};
  return ParseArgs(withScript, o);
}

bool Launcher::SheetsAreSound(const LaunchOptions& options) {
  engine::Resources::SetRoots(options.assetsDirs);
  if (SheetVerdict::Vouches()) return true;  // the build checked these very sheets
  std::vector<std::string> problems = GlobalData::ValidateSheets();
  for (const auto& p : problems) std::cerr << p << "\n";
  if (!problems.empty()) std::cerr << "the game cannot start: " << problems.size() << " problem(s) in its sheets\n";
  return problems.empty();
}

engine::ScenarioContext::Start Launcher::ScriptedGame(const LaunchOptions& options) {
  return [options](const engine::DateTime& wallClock) {
    auto backend = std::make_unique<engine::HeadlessBackend>(1.0 / 60.0, options.fontFile);
    backend->SetWallClock(wallClock);
    auto app = std::make_unique<engine::Application>(std::move(backend), Config(options));
    GameSession::Open(options, *app);
    app->Start();
    return app;
  };
}

int Launcher::Main(int argc, char** argv) {
  LaunchOptions options;
  if (auto code = Parse(argc, argv, options)) return *code;
  if (options.listComponents) return ListComponents();
  if (options.checkAssets) return CheckAssets(options);
  if (!options.sheetVerdict.empty()) return WriteSheetVerdict(options);
  engine::Resources::SetRoots(options.assetsDirs);
  engine::SceneManager::ReloadSceneList();
  if (!StartSceneExists(options)) return 2;
  if (!SheetsAreSound(options)) return 1;
  if (!options.script.empty()) return RunScript(options);
  return options.headless ? RunHeadless(options) : RunWindowed(options);
}
