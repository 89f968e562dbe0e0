#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/ApplicationConfig.h"
#include "engine/app/Input.h"
#include "engine/backend/Backend.h"
#include "engine/backend/DrawList.h"
#include "engine/core/World.h"

namespace engine {

// The running game: a world, its input and a backend. RunFrame runs exactly one
// frame and never blocks, so a desktop loop and a browser's animation callback can
// both drive it. Frame order:
//   input and focus → fixed steps (FixedUpdate, fixed-step waits) → Update →
//   next-frame and timed waits → tweens → animators → LateUpdate → render →
//   end-of-frame waits → deferred destruction and scene replacement
class Application {
 public:
  Application(std::unique_ptr<Backend> backend, ApplicationConfig config);
  ~Application();
  static Application& Current();
  static bool HasCurrent();

  // Loads the start scene (first of the scene list unless configured).
  void Start();
  void RunFrame();
  // Ends the run as a player closing the app would: OnApplicationQuit to every
  // component, then every object is destroyed.
  void Shutdown();
  bool quitRequested() const { return quitRequested_; }

  World& world() { return *world_; }
  Backend& backend() { return *backend_; }
  const DrawList& lastDrawList() const { return drawList_; }
  DrawList& drawList() { return drawList_; }

  // --- what components may ask ----------------------------------------------
  static bool isFocused();
  static std::string version();
  // The app's package identifier ("com.example.game"), a build setting: the name
  // the stores know the app by.
  static std::string identifier();
  static int targetFrameRate();
  static void targetFrameRate(int fps);
  // Hands the link to the backend, which opens it with whatever the platform gives
  // its scheme, or logs that nothing does.
  static void OpenURL(const std::string& url);
  static void Quit();  // ends the run after this frame
  static void SetResolution(int width, int height, bool fullscreen);
  // Starts making the art of scene `name` ready over the coming frames, so that
  // switching to it later costs no long frame (see Backend::PrepareImages). Its
  // images are collected from the scene's file after the next frame is shown, and
  // made in the order asked for.
  static void PrepareScene(const std::string& name);
  // The same for one image that code will show, drawn at `width` x `height`
  // reference pixels.
  static void PrepareImage(const std::string& file, int width, int height);

  // Shutdown hooks for services that must close last (the settings store).
  void AtShutdown(std::function<void()> hook) { shutdownHooks_.push_back(std::move(hook)); }

 private:
  void HandleEvents(const std::vector<InputEvent>& events);
  void HandPreparesOn(std::size_t due);

  std::unique_ptr<Backend> backend_;
  ApplicationConfig config_;
  std::unique_ptr<World> world_;
  Subscription sceneLoaded_;  // tells the backend
  std::unique_ptr<Input> input_;
  DrawList drawList_;
  std::vector<InputEvent> events_;
  std::vector<std::function<void()>> shutdownHooks_;
  struct Prepare {  // a scene's images, or one image
    std::string scene;
    DrawTexture image;
  };
  std::deque<Prepare> toPrepare_;
  bool focused_ = true;
  bool quitRequested_ = false;
  bool shutDown_ = false;
  Application* previous_ = nullptr;
  FontMetrics* previousFonts_ = nullptr;
  ImageInfo* previousImages_ = nullptr;
  AudioDevice* previousAudio_ = nullptr;
};

}  // namespace engine
