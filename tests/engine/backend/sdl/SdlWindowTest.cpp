#include "engine/backend/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <cstdlib>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Input.h"
#include "engine/backend/sdl/WindowRule.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/X11Close.h"

namespace {

// Remembers the first press it sees and whether the game's quit reached it.
class PressProbe : public engine::Component {
 public:
  static inline bool quitRan = false;
  bool pressed = false;
  engine::Vec2 where;

 protected:
  void Update() override {
    for (const auto& t : engine::Input::touches())
      if (!pressed && t.phase == engine::TouchPhase::Began) pressed = true, where = t.position;
  }
  void OnApplicationQuit() override { quitRan = true; }
};

std::string WindowId(const std::string& title) {
  std::string out;
  if (FILE* p = popen(("xdotool search --name '^" + title + "$' 2>/dev/null").c_str(), "r")) {
    char buf[64];
    if (fgets(buf, sizeof buf, p)) out = buf;
    pclose(p);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

bool HaveDisplay() { return std::getenv("DISPLAY") && std::system("xdotool version >/dev/null 2>&1") == 0; }

SDL_Color PixelAt(SDL_Renderer* renderer, int x, int y) {
  Uint8 p[4] = {0, 0, 0, 0};
  SDL_Rect r{x, y, 1, 1};
  SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_RGBA32, p, 4);
  return {p[0], p[1], p[2], p[3]};
}

// The real window on a real X server (ctest runs this under xvfb-run): xdotool
// clicks the middle of the window, the game sees the press at the middle of the
// reference and paints green; closing the window (as a window manager asks it)
// runs the game's quit.
TEST(SdlWindow, ClickReachesTheGameAndClosingTheWindowQuits) {
  if (!HaveDisplay()) GTEST_SKIP() << "needs an X display and xdotool: ctest runs it under xvfb-run";
  PressProbe::quitRan = false;
  auto backend = std::make_unique<engine::SdlBackend>();
  engine::SdlBackend& window = *backend;
  engine::Application app(std::move(backend), {{TOWERPOP_TEST_FIXTURES "/assets"}, "Empty", 60});
  app.Start();
  auto* probe = engine::GameObject::Create("probe")->AddComponent<PressProbe>();
  app.world().AddPhaseHook(engine::FramePhase::Render, [&] {
    app.drawList().clearColor = probe->pressed ? engine::Color(0, 1, 0) : engine::Color(1, 0, 0);
  });
  for (int i = 0; i < 10; ++i) app.RunFrame();

  int w = 0, h = 0;
  SDL_GetWindowSize(window.window(), &w, &h);
  SDL_Rect display;
  SDL_GetDisplayUsableBounds(0, &display);
  auto rule = engine::WindowRule::Fit(display.w, display.h, 9, 16);
  EXPECT_EQ(w, rule.width);
  EXPECT_EQ(h, rule.height);

  std::string xid = WindowId("Tower Pop");
  ASSERT_FALSE(xid.empty());
  std::string click =
      "xdotool mousemove --window " + xid + " " + std::to_string(w / 2) + " " + std::to_string(h / 2) + " click 1";
  ASSERT_EQ(std::system(click.c_str()), 0);
  for (int i = 0; i < 60 && !probe->pressed; ++i) {
    app.RunFrame();
    SDL_Delay(10);
  }
  ASSERT_TRUE(probe->pressed);
  EXPECT_NEAR(probe->where.x, 540, 6);
  EXPECT_NEAR(probe->where.y, 960, 6);
  // Without a window manager the window keeps the focus it started with.
  EXPECT_TRUE(engine::Application::isFocused());
  app.RunFrame();
  SDL_Color middle = PixelAt(window.renderer(), w / 2, h / 2);
  EXPECT_GT(middle.g, 200);
  EXPECT_LT(middle.r, 50);

  ASSERT_TRUE(testing_support::RequestWindowClose(xid));
  for (int i = 0; i < 100 && !app.quitRequested(); ++i) {
    app.RunFrame();
    SDL_Delay(10);
  }
  EXPECT_TRUE(app.quitRequested());
  app.Shutdown();
  EXPECT_TRUE(PressProbe::quitRan);
}

}  // namespace

namespace {

// F11 is the player's choice of full screen; the game's request for a windowed
// 1080 x 1920 must not undo it, and without it sizes the window by the rule.
TEST(SdlWindow, PlayersFullScreenSurvivesTheGamesResolutionRequest) {
  if (!HaveDisplay()) GTEST_SKIP() << "needs an X display and xdotool: ctest runs it under xvfb-run";
  engine::SdlBackend window;
  std::vector<engine::InputEvent> events;
  for (int i = 0; i < 5; ++i) window.PollEvents(events);
  std::string xid = WindowId("Tower Pop");
  ASSERT_FALSE(xid.empty());
  window.SetResolution(1080, 1920, false);
  EXPECT_FALSE(window.fullscreen());

  ASSERT_EQ(std::system(("xdotool mousemove --window " + xid + " 10 10 key F11").c_str()), 0);
  for (int i = 0; i < 50 && !window.fullscreen(); ++i) {
    window.PollEvents(events);
    SDL_Delay(10);
  }
  ASSERT_TRUE(window.fullscreen());
  window.SetResolution(1080, 1920, false);
  EXPECT_TRUE(window.fullscreen());

  ASSERT_EQ(std::system(("xdotool key F11")), 0);
  for (int i = 0; i < 50 && window.fullscreen(); ++i) {
    window.PollEvents(events);
    SDL_Delay(10);
  }
  EXPECT_FALSE(window.fullscreen());
}

}  // namespace

namespace {

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Key(SDL_Keycode code, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = code;
  e.key.keysym.mod = mod;
  return e;
}

// What SDL reports becomes the engine's events: fingers numbered from 1 (smallest
// free first), SDL's mouse copies of touches dropped, Escape and the Android back
// key as the back key, a quit as a quit request.
TEST(SdlWindow, TranslatesTouchKeysAndQuitIntoEngineEvents) {
  if (!HaveDisplay()) GTEST_SKIP() << "needs an X display and xdotool: ctest runs it under xvfb-run";
  engine::SdlBackend window;
  std::vector<engine::InputEvent> events;
  window.PollEvents(events);
  events.clear();

  SDL_Event copy{};
  copy.type = SDL_MOUSEBUTTONDOWN;
  copy.button.which = SDL_TOUCH_MOUSEID;
  copy.button.button = SDL_BUTTON_LEFT;
  SDL_Event pushed[] = {Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f),
                        copy,
                        Finger(SDL_FINGERDOWN, 78, 0.5f, 0.25f),
                        Finger(SDL_FINGERUP, 77, 0.5f, 0.5f),
                        Finger(SDL_FINGERDOWN, 79, 0.5f, 1.0f),
                        Key(SDLK_ESCAPE),
                        Key(SDLK_AC_BACK),
                        Key(SDLK_a)};
  for (auto& e : pushed) SDL_PushEvent(&e);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  window.PollEvents(events);

  using T = engine::InputEvent::Type;
  std::vector<std::pair<T, int>> kinds;
  for (const auto& e : events) kinds.push_back({e.type, e.pointerId});
  std::vector<std::pair<T, int>> expected = {{T::PointerDown, 1}, {T::PointerDown, 2}, {T::PointerUp, 1},
                                             {T::PointerDown, 1}, {T::BackKey, 0},     {T::BackKey, 0},
                                             {T::QuitRequest, 0}};
  EXPECT_EQ(kinds, expected);
  ASSERT_GE(events.size(), 2u);
  EXPECT_NEAR(events[0].position.x, 540, 2);
  EXPECT_NEAR(events[0].position.y, 960, 2);
  EXPECT_NEAR(events[1].position.y, 480, 2);
}

// A web page hands the backend what SDL does not see (its back gesture, its
// visibility); those come after SDL's own events. A counted run moves time a frame
// at a time, as headless does, so both draw the same frames.
TEST(SdlWindow, QueuedEventsFollowSdlsAndTheFrameClockCountsFrames) {
  if (!HaveDisplay()) GTEST_SKIP() << "needs an X display and xdotool: ctest runs it under xvfb-run";
  engine::SdlBackendOptions options;
  options.frameClock = true;
  engine::SdlBackend window(options);
  std::vector<engine::InputEvent> events;
  window.PollEvents(events);
  events.clear();

  engine::InputEvent back;
  back.type = engine::InputEvent::Type::BackKey;
  window.Queue(back);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  window.PollEvents(events);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].type, engine::InputEvent::Type::QuitRequest);
  EXPECT_EQ(events[1].type, engine::InputEvent::Type::BackKey);
  events.clear();
  window.PollEvents(events);
  EXPECT_TRUE(events.empty());  // delivered once

  EXPECT_DOUBLE_EQ(window.Now(), 3.0 / 60.0);
}

}  // namespace
