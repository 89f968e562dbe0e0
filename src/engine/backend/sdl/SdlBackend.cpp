#include "engine/backend/sdl/SdlBackend.h"

#include <SDL_image.h>

#include <stdexcept>

#include "engine/backend/media/MixerAudioDevice.h"
#include "engine/backend/media/PlayerFolder.h"
#include "engine/backend/media/Screenshot.h"
#include "engine/backend/media/TimedAudioDevice.h"
#include "engine/backend/sdl/DesktopLinks.h"
#include "engine/backend/sdl/WindowRule.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Preparation starts no new image after this much of a frame; one image may run
// over it (the title's background takes about 10 ms in a window).
constexpr double kPrepareSecondsPerFrame = 0.004;

SDL_Rect UsableBounds(SDL_Window* window) {
  int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
  SDL_Rect bounds{0, 0, kReferenceWidth, kReferenceHeight};
  if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &bounds) != 0) SDL_GetDisplayBounds(0, &bounds);
  return bounds;
}

// Without a display SDL falls back to drivers that show nothing, and a window there
// would run unseen until killed. One asked for by name (SDL_VIDEODRIVER) is left alone.
bool ShowsNothing(const char* driver) {
  const std::string name = driver ? driver : "";
  return (name == "offscreen" || name == "dummy" || name == "evdev") && !SDL_getenv("SDL_VIDEODRIVER");
}

InputEvent MakeEvent(InputEvent::Type type, int pointer = 0, Vec2 position = {}) {
  InputEvent e;
  e.type = type;
  e.pointerId = pointer;
  e.position = position;
  return e;
}

}  // namespace

SdlBackend::SdlBackend(SdlBackendOptions options) : options_(std::move(options)), fonts_(options_.fontFile) {
  // The first click on a window that is not focused still counts as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("no window: ") + SDL_GetError());
  if (const char* driver = SDL_GetCurrentVideoDriver(); ShowsNothing(driver)) {
    std::string error =
        std::string("no window: there is no display to show it on (SDL found only its \"") + driver + "\" driver)";
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error(error);
  }
  SDL_Rect bounds = UsableBounds(nullptr);
  WindowRule size = WindowRule::Fit(bounds.w, bounds.h, kReferenceWidth, kReferenceHeight);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                             size.height, flags);
  if (!window_) {
    std::string error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("no window: " + error);
  }
  CreateRenderer();
  if (options_.fullscreen) {
    SetFullscreen(true);
    playerFullscreen_ = true;
  }
  start_ = SDL_GetPerformanceCounter();
  auto mixer = std::make_unique<MixerAudioDevice>();
  if (mixer->open()) audio_ = std::move(mixer);
  else audio_ = std::make_unique<TimedAudioDevice>([this] { return Now(); });
}

SdlBackend::~SdlBackend() {
  drawer_.reset();  // its textures belong to the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlBackend::CreateRenderer() {
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) {
    Log::Info("no accelerated renderer (", SDL_GetError(), "): drawing in software");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer_, &info);
  const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  Log::Info("renderer: ", info.name, vsync ? " with vsync" : " without vsync");
  drawer_ = std::make_unique<DrawListRenderer>(renderer_, fonts_);
}

void SdlBackend::SetIcon() {
  iconSet_ = true;
  std::string file = SdlImageInfo::ResolveFile(options_.iconPath);
  if (file.empty()) return;
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  SDL_Surface* icon = rw ? IMG_LoadSizedSVG_RW(rw, 256, 256) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!icon) icon = IMG_Load(file.c_str());
  if (!icon) return;
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

double SdlBackend::Now() {
  if (options_.frameClock) return static_cast<double>(polls_) / 60.0;
  return static_cast<double>(SDL_GetPerformanceCounter() - start_) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlBackend::PollEvents(std::vector<InputEvent>& out) {
  // The assets are known once the game runs, so the icon comes with the first frame.
  if (!iconSet_) SetIcon();
  SDL_Event e;
  while (SDL_PollEvent(&e)) Translate(e, out);
  out.insert(out.end(), queued_.begin(), queued_.end());
  queued_.clear();
  ++polls_;
}

void SdlBackend::Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
  using T = InputEvent::Type;
  switch (e.type) {
    case SDL_QUIT:
      out.push_back(MakeEvent(T::QuitRequest));
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        InputEvent focus = MakeEvent(T::Focus);
        focus.focus = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        out.push_back(focus);
      } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        out.push_back(MakeEvent(T::QuitRequest));
      }
      break;
    case SDL_KEYDOWN:
      TranslateKey(e.key, out);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches come as finger events; SDL's mouse copies of them would count twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      out.push_back(MakeEvent(e.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp, 0,
                              WindowToReference(static_cast<float>(e.button.x), static_cast<float>(e.button.y))));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) break;
      out.push_back(MakeEvent(T::PointerMove, 0,
                              WindowToReference(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int w = 0, h = 0;
      SDL_GetWindowSize(window_, &w, &h);
      T type = e.type == SDL_FINGERDOWN ? T::PointerDown : (e.type == SDL_FINGERUP ? T::PointerUp : T::PointerMove);
      out.push_back(MakeEvent(type, PointerFor(e.tfinger.fingerId, e.type == SDL_FINGERUP),
                              WindowToReference(e.tfinger.x * w, e.tfinger.y * h)));
      break;
    }
    default:
      break;
  }
}

void SdlBackend::TranslateKey(const SDL_KeyboardEvent& key, std::vector<InputEvent>& out) {
  if (key.repeat) return;
  SDL_Keycode code = key.keysym.sym;
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
    out.push_back(MakeEvent(InputEvent::Type::BackKey));
  } else if (code == SDLK_F11 || ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT))) {
    SetFullscreen(!fullscreen_);
    playerFullscreen_ = fullscreen_;
  }
}

// Fingers get the smallest free pointer number from 1 on (the mouse is 0), as a
// phone numbers its touches.
int SdlBackend::PointerFor(SDL_FingerID finger, bool release) {
  auto it = fingers_.find(finger);
  int id = 0;
  if (it != fingers_.end()) {
    id = it->second;
  } else {
    auto inUse = [this](int n) {
      for (const auto& entry : fingers_)
        if (entry.second == n) return true;
      return false;
    };
    id = 1;
    while (inUse(id)) ++id;
    fingers_[finger] = id;
  }
  if (release) fingers_.erase(finger);
  return id;
}

Vec2 SdlBackend::WindowToReference(float x, float y) const {
  // Window coordinates are points; the renderer draws in pixels (more on high DPI).
  int ww = 1, wh = 1, pw = 1, ph = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  Vec2 pixels{x * pw / static_cast<float>(ww ? ww : 1), y * ph / static_cast<float>(wh ? wh : 1)};
  return drawer_->letterbox().ToReference(pixels);
}

void SdlBackend::Present(const DrawList& list) {
  drawer_->Draw(list);
  SDL_RenderPresent(renderer_);
  // After the frame is shown: a little of the next scene's art each frame.
  drawer_->PrepareSome(kPrepareSecondsPerFrame);
}

void SdlBackend::Pace(int targetFrameRate) {
  double period = 1.0 / (targetFrameRate > 0 ? targetFrameRate : 60);
  double next = lastFrame_ + period;
  double now = Now();
  // With vsync the present has waited already and we are rarely early; without it
  // (or a display that ignores it) we sleep here, between frames.
  if (next - now > 0.001) SDL_Delay(static_cast<Uint32>((next - now) * 1000));
  now = Now();
  lastFrame_ = now - next > period ? now : next;
}

void SdlBackend::SetFullscreen(bool on) {
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning("full screen: ", SDL_GetError());
    return;
  }
  fullscreen_ = on;
}

void SdlBackend::ResizeToRule(int aspectWidth, int aspectHeight) {
  SDL_Rect bounds = UsableBounds(window_);
  WindowRule size = WindowRule::Fit(bounds.w, bounds.h, aspectWidth, aspectHeight);
  SDL_SetWindowSize(window_, size.width, size.height);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void SdlBackend::SetResolution(int width, int height, bool fullscreen) {
  if (fullscreen) {
    SetFullscreen(true);
    return;
  }
  if (playerFullscreen_) return;  // the player's full screen stays
  if (fullscreen_) SetFullscreen(false);
  ResizeToRule(width, height);
}

void SdlBackend::OpenURL(const std::string& url) {
  if (!DesktopLinks::HandsOn(url)) {
    std::string scheme = DesktopLinks::Scheme(url);
    Log::Warning("cannot open ", url, ": nothing on this desktop opens ",
                 scheme.empty() ? std::string("links without a scheme") : scheme + ": links");
    return;
  }
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("cannot open ", url, ": ", SDL_GetError());
}

// The window's own frame is drawn at the window's size; a screenshot is the
// reference size, offscreen, as headless makes it.
bool SdlBackend::SaveScreenshot(const DrawList& list, const std::string& file) {
  return Screenshot::Save(list, fonts_, file);
}

void SdlBackend::PrepareImages(const std::vector<DrawTexture>& images) { drawer_->textures().Prepare(images); }

void SdlBackend::SceneLoaded() { drawer_->textures().SceneLoaded(); }

std::string SdlBackend::PlayerDataFolder() { return PlayerFolder::Find(); }

}  // namespace engine
