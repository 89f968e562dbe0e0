#pragma once
#include <map>
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/backend/Backend.h"
#include "engine/backend/media/DrawListRenderer.h"
#include "engine/backend/media/SdlImageInfo.h"
#include "engine/backend/media/TtfFontMetrics.h"

namespace engine {

struct SdlBackendOptions {
  std::string title = "Tower Pop";
  std::string iconPath = "Icon/icon";  // resource path of an SVG or PNG
  bool fullscreen = false;             // the player's choice (--fullscreen)
  std::string fontFile = TtfFontMetrics::kDefaultFontFile;
  // Time moves 1/60 s a frame, as headless, whatever the real clock does: a counted
  // run then draws the same frames as a headless run of the same count.
  bool frameClock = false;
};

// The desktop backend: a resizable portrait window with the reference letterboxed
// in it at the real pixel size (high DPI), SDL_Renderer drawing (accelerated with
// vsync, else software), mouse and touch as pointers in reference pixels, Escape and
// the Android back key as the back key, F11 and Alt+Enter for full screen, and the
// SDL mixer for sound.
class SdlBackend : public Backend {
 public:
  // Throws std::runtime_error when no window can be made (no display).
  explicit SdlBackend(SdlBackendOptions options = {});
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  double Now() override;
  void PollEvents(std::vector<InputEvent>& out) override;
  void Present(const DrawList& list) override;
  void PrepareImages(const std::vector<DrawTexture>& images) override;
  bool preparesImages() const override { return true; }
  void SceneLoaded() override;
  void Pace(int targetFrameRate) override;
  void SetResolution(int width, int height, bool fullscreen) override;
  void OpenURL(const std::string& url) override;

  FontMetrics* fonts() override { return &fonts_; }
  ImageInfo* images() override { return &images_; }
  AudioDevice* audio() override { return audio_.get(); }
  bool SaveScreenshot(const DrawList& list, const std::string& file) override;
  std::string PlayerDataFolder() override;

  // Events from outside SDL's queue (a web page's back gesture or visibility),
  // delivered with the next poll after SDL's own.
  void Queue(const InputEvent& event) { queued_.push_back(event); }

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  bool fullscreen() const { return fullscreen_; }

 private:
  void CreateRenderer();
  void SetIcon();
  void SetFullscreen(bool on);
  void ResizeToRule(int aspectWidth, int aspectHeight);
  void Translate(const SDL_Event& e, std::vector<InputEvent>& out);
  void TranslateKey(const SDL_KeyboardEvent& key, std::vector<InputEvent>& out);
  Vec2 WindowToReference(float x, float y) const;
  int PointerFor(SDL_FingerID finger, bool release);

  SdlBackendOptions options_;
  TtfFontMetrics fonts_;
  SdlImageInfo images_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<DrawListRenderer> drawer_;
  // The mixer, or where there is no sound device a silent one on the real clock.
  std::unique_ptr<AudioDevice> audio_;
  Uint64 start_ = 0;
  long long polls_ = 0;
  double lastFrame_ = 0;
  bool fullscreen_ = false;
  bool playerFullscreen_ = false;
  bool iconSet_ = false;
  std::map<SDL_FingerID, int> fingers_;
  std::vector<InputEvent> queued_;
};

}  // namespace engine
