// The game in a browser. The page (index.html, page.js) loads towerpop.js with the assets
// preloaded and storage.js inside it; main() starts the game and hands the frame to the
// browser, which calls it once per animation frame. Nothing here blocks or sleeps.
//
// The page and the game talk through a few names: the game calls Module.saves.request() after
// each write to the data folder, Module.gameStarted() after its first frame and
// Module.showThanks() when it quits; the page calls towerpop_visibility() and towerpop_back().
//
// With a script in the address (?script=NAME, which the page puts at /scenarios/NAME.scenario)
// the page plays that scenario script as the desktop's headless driver does, spread over the
// animation frames, and shows its frames on the canvas.
#include <emscripten.h>

#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/GlobalData.h"
#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/PrefValue.h"
#include "engine/io/TemporaryFolder.h"
#include "engine/scenario/ScenarioDriver.h"
#include "engine/scenario/ScenarioRun.h"
#include "engine/ui/EventSystem.h"
#include "launch/GameSession.h"
#include "launch/Launcher.h"

namespace {

// The page's IndexedDB copy of the data folder (storage.js mounts it there).
constexpr const char* kDataFolder = "/data";
// The subset font the page's data file carries (cmake/Web.cmake).
constexpr const char* kFontFile = "/fonts/towerpop.ttf";

struct WebGame {
  LaunchOptions options;
  std::unique_ptr<engine::Application> app;
  engine::SdlBackend* backend = nullptr;
  std::vector<engine::Subscription> subscriptions;
  int framesRun = 0;
  bool left = false;
  std::vector<double> frameMs;  // the last 120 to 240 frames' own time, for the page's figures
};

WebGame& Game() {
  static WebGame game;
  return game;
}

// clang-format off
EM_JS(void, RequestSave, (), { Module.saves.request(); });
EM_JS(void, FlushSaves, (), { Module.saves.flush(); });
EM_JS(void, GameStarted, (), { Module.gameStarted(); });
EM_JS(void, CannotStart, (const char* why), { Module.onAbort(UTF8ToString(why)); });
EM_JS(void, ShowThanks, (const char* message, const char* again), {
  Module.quitted = true;
  Module.showThanks(UTF8ToString(message), UTF8ToString(again));
});
// clang-format on

engine::InputEvent Event(engine::InputEvent::Type type) {
  engine::InputEvent e;
  e.type = type;
  return e;
}

// A page cannot close itself: the game ends as on a phone (every OnApplicationQuit, the store
// closed and copied) and leaves the thanks screen, in the player's language, read while the store
// is still open.
void Leave(WebGame& game) {
  using ID = GlobalData::LanguageTable::ID;
  std::string message = GlobalData::LanguageTable::Text(ID::LANG_THANKS);
  std::string again = GlobalData::LanguageTable::Text(ID::LANG_BTN_PLAY_AGAIN);
  game.left = true;
  emscripten_cancel_main_loop();
  game.app->Shutdown();
  FlushSaves();
  ShowThanks(message.c_str(), again.c_str());
}

void Frame() {
  WebGame& game = Game();
  if (game.left) return;
  if (game.app->quitRequested()) {
    Leave(game);
    return;
  }
  double begin = emscripten_get_now();
  game.app->RunFrame();
  game.frameMs.push_back(emscripten_get_now() - begin);
  if (game.frameMs.size() > 240) game.frameMs.erase(game.frameMs.begin(), game.frameMs.begin() + 120);
  if (++game.framesRun == 1) GameStarted();
  // A counted run (?frames=N) stops on its last frame and keeps it on the canvas, to be
  // compared with the headless run of the same count.
  if (game.framesRun == game.options.frames) {
    engine::Log::Info("frames done: ", game.framesRun);
    emscripten_cancel_main_loop();
  }
}

void Start(WebGame& game) {
  engine::SdlBackendOptions windowOptions;
  windowOptions.fontFile = kFontFile;
  windowOptions.frameClock = game.options.frames > 0;
  auto backend = std::make_unique<engine::SdlBackend>(windowOptions);
  game.backend = backend.get();
  game.app = std::make_unique<engine::Application>(
      std::move(backend), engine::ApplicationConfig{game.options.assetsDirs, game.options.scene, 60});
  GameSession::Open(game.options, *game.app);
  game.subscriptions.push_back(engine::PlayerPrefs::OnCommit.Subscribe(RequestSave));
  game.subscriptions.push_back(engine::DataFolder::OnReplace.Subscribe(RequestSave));
  // The page's test follows the game by these lines.
  game.subscriptions.push_back(game.app->world().sceneLoaded.Subscribe(
      [](const engine::Scene& scene) { engine::Log::Info("scene active: ", scene.name()); }));
  game.app->Start();
}

// A scenario script: its game runs headless on a data folder of its own (never the player's
// saves), as many of its frames in each animation frame as fit in a few milliseconds, and the
// last of them is drawn on the canvas. The player's touches do not reach it.
struct WebScript {
  std::unique_ptr<engine::TemporaryFolder> data;
  std::unique_ptr<engine::SdlBackend> screen;
  std::unique_ptr<engine::ScenarioRun> run;
};

WebScript& Script() {
  static WebScript script;
  return script;
}

void EndScript(int code) {
  std::cout.flush();
  engine::Log::Info("script done: ", code);
  emscripten_cancel_main_loop();
}

void ScriptFrame() {
  // What the script's frames may take of an animation frame, and how many go between looks
  // at the clock.
  constexpr double kBudgetMs = 10;
  constexpr int kFramesAStep = 4;
  WebScript& script = Script();
  std::vector<engine::InputEvent> ignored;
  script.screen->PollEvents(ignored);
  double begin = emscripten_get_now();
  bool going = true;
  try {
    while (going && emscripten_get_now() - begin < kBudgetMs) going = script.run->Advance(kFramesAStep);
  } catch (const std::exception& e) {
    // The desktop's driver would stop on it too; here the page stays to show why.
    engine::Log::Error("the script stopped: ", e.what());
    EndScript(2);
    return;
  }
  if (engine::ScenarioContext* context = script.run->context()) script.screen->Present(context->app().lastDrawList());
  if (!going) EndScript(script.run->exitCode());
}

void StartScript(WebGame& game) {
  WebScript& script = Script();
  script.data = std::make_unique<engine::TemporaryFolder>();
  game.options.dataDir = script.data->path();
  std::optional<std::string> text = engine::ScenarioDriver::ReadScript(game.options.script, std::cout);
  if (!text) throw std::runtime_error("cannot read " + game.options.script);
  engine::SdlBackendOptions windowOptions;
  windowOptions.fontFile = kFontFile;
  script.screen = std::make_unique<engine::SdlBackend>(windowOptions);
  script.run = std::make_unique<engine::ScenarioRun>(*text, Launcher::ScriptedGame(game.options), std::cout);
  GameStarted();
}

// The page's benchmark (?bench=SCENE): the frame function of a scene as the headless game runs
// it, the same work as bench/SceneFrameBench.cpp natively, timed over many frames because the
// browser's clock is coarse. The game does not start.
void Bench(const LaunchOptions& options, const std::string& scene) {
  constexpr int kSettle = 120;
  constexpr int kFrames = 5000;
  engine::Application app(std::make_unique<engine::HeadlessBackend>(1.0 / 60.0, kFontFile),
                          engine::ApplicationConfig{options.assetsDirs, scene, 60});
  GameSession::OpenScratch(app);
  app.Start();
  for (int i = 0; i < kSettle; ++i) app.RunFrame();
  double begin = emscripten_get_now();
  for (int i = 0; i < kFrames; ++i) app.RunFrame();
  double perFrame = (emscripten_get_now() - begin) / kFrames;
  engine::Log::Info("bench ", scene, ": ", perFrame * 1000.0, " us a frame over ", kFrames, " frames");
  app.Shutdown();
}

}  // namespace

extern "C" {

// The page was hidden or shown. A hidden page gets no animation frames, so the frame that
// tells the game (and lets it save) runs now, before the page may be gone.
EMSCRIPTEN_KEEPALIVE void towerpop_visibility(int visible) {
  WebGame& game = Game();
  if (!game.app || game.left) return;
  engine::InputEvent focus = Event(engine::InputEvent::Type::Focus);
  focus.focus = visible != 0;
  game.backend->Queue(focus);
  if (!visible) game.app->RunFrame();
}

// The page's read-only look at the record, for its test and for support: "int 5",
// "string text", or "" when the key is absent.
EMSCRIPTEN_KEEPALIVE const char* towerpop_record(const char* key) {
  static std::string answer;
  answer.clear();
  if (std::optional<engine::PrefValue> value = engine::PlayerPrefs::Get(key)) {
    if (const int* number = std::get_if<int>(&*value)) answer = "int " + std::to_string(*number);
    else if (const std::string* text = std::get_if<std::string>(&*value)) answer = "string " + *text;
    else answer = "unreadable";
  }
  return answer.c_str();
}

// The page's look at the scene for its tests, by an object's path as scripts name it: whether
// the object is active (1), inactive (0) or missing (-1), and the centre of it a finger would
// touch, on the 1080 x 1920 reference screen ("540 1555"; "" when it is not on screen).
EMSCRIPTEN_KEEPALIVE int towerpop_active(const char* path) {
  engine::GameObject* object = engine::GameObject::Find(path);
  return object ? (object->activeInHierarchy() ? 1 : 0) : -1;
}

EMSCRIPTEN_KEEPALIVE const char* towerpop_center(const char* path) {
  static std::string answer;
  answer.clear();
  engine::GameObject* object = engine::GameObject::Find(path);
  std::optional<engine::Vec2> centre =
      object && object->activeInHierarchy() ? engine::EventSystem::ScreenCenterOf(*object) : std::nullopt;
  if (centre) answer = std::to_string(centre->x) + " " + std::to_string(centre->y);
  return answer.c_str();
}

// The mean time of the frame function over the last frames, in milliseconds. The browser's
// clock is coarse (a tenth of a millisecond in Chromium), so one frame's time says little.
EMSCRIPTEN_KEEPALIVE double towerpop_frame_mean_ms() {
  const std::vector<double>& times = Game().frameMs;
  if (times.empty()) return 0;
  double sum = 0;
  for (double t : times) sum += t;
  return sum / static_cast<double>(times.size());
}

// The browser's back gesture.
EMSCRIPTEN_KEEPALIVE void towerpop_back() {
  WebGame& game = Game();
  if (game.app && !game.left) game.backend->Queue(Event(engine::InputEvent::Type::BackKey));
}
}

int main(int argc, char** argv) {
  WebGame& game = Game();
  bool bench = argc == 3 && std::string(argv[1]) == "--bench";
  if (auto code = Launcher::Parse(bench ? 1 : argc, argv, game.options)) return *code;
  if (bench) {
    Bench(game.options, argv[2]);
    return 0;
  }
  game.options.dataDir = kDataFolder;
  game.options.fontFile = kFontFile;
  if (!Launcher::SheetsAreSound(game.options)) {
    CannotStart("the game's sheets are broken (see the log above)");
    return 1;
  }
  bool scripted = !game.options.script.empty();
  try {
    if (scripted) StartScript(game);
    else Start(game);
  } catch (const std::exception& e) {
    CannotStart(e.what());
    return 1;
  }
  emscripten_set_main_loop(scripted ? ScriptFrame : Frame, 0, 0);
  return 0;
}
