/*
 * Runs one game from construction to shutdown. The constructor makes a world and an input and puts
 * the backend's services in place, Start loads the first scene, and each RunFrame call takes
 * events through the world to one presented draw list. Applications nest like a stack: each
 * remembers what was current before it and puts that back when destroyed, so they have to go in
 * reverse order of creation. A quit request only raises a flag, which RunFrame itself does not
 * look at.
 */
#include "engine/app/Application.h"

#include <stdexcept>

#include "engine/backend/AudioDevice.h"
#include "engine/backend/FontMetrics.h"
#include "engine/backend/ImageInfo.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/SceneImages.h"
#include "engine/io/SceneManager.h"

namespace engine {
namespace {
Application* current = nullptr;
}

Application::Application(std::unique_ptr<Backend> backend, ApplicationConfig config)
    : backend_(std::move(backend)), config_(std::move(config)), previous_(current) {
  current = this;
  world_ = std::make_unique<World>();
  input_ = std::make_unique<Input>();
  focused_ = backend_->initialFocus();
  // The backend's services measure text, size images and play sound for the run.
  previousFonts_ = FontMetrics::Current();
  previousImages_ = ImageInfo::Current();
  previousAudio_ = AudioDevice::Current();
  // A service the backend does not offer comes back null here, and the one that was current before
  // stays in use.
  if (backend_->fonts()) FontMetrics::SetCurrent(backend_->fonts());
  if (backend_->images()) ImageInfo::SetCurrent(backend_->images());
  if (backend_->audio()) AudioDevice::SetCurrent(backend_->audio());
  if (!config_.assetsDirs.empty()) Resources::SetRoots(config_.assetsDirs);
  SceneManager::ReloadSceneList();
  sceneLoaded_ = world_->sceneLoaded.Subscribe([this](const Scene&) { backend_->SceneLoaded(); });
}

Application::~Application() {
  // Comes first so that quit handlers and hooks still find the world, the input and the backend's
  // services in place. After an earlier Shutdown this call does nothing.
  Shutdown();
  input_.reset();
  // The subscription is to an event inside the world, so it is dropped before the world goes.
  sceneLoaded_.Reset();
  world_.reset();
  // The backend is a member and is destroyed after this body, so by then its services are no
  // longer the current ones.
  FontMetrics::SetCurrent(previousFonts_);
  ImageInfo::SetCurrent(previousImages_);
  AudioDevice::SetCurrent(previousAudio_);
  current = previous_;
}

Application& Application::Current() {
  if (!current) throw std::logic_error("no application is running");
  return *current;
}

bool Application::HasCurrent() { return current != nullptr; }

void Application::Start() {
  std::string scene = config_.startScene;
  if (scene.empty() && !SceneManager::sceneList().empty()) scene = SceneManager::sceneList().front();
  if (scene.empty()) {
    Log::Error("no start scene: the scene list is empty");
    return;
  }
  SceneManager::LoadNow(scene);
}

void Application::HandleEvents(const std::vector<InputEvent>& events) {
  for (const InputEvent& e : events) {
    if (e.type == InputEvent::Type::QuitRequest) quitRequested_ = true;
    if (e.type == InputEvent::Type::Focus && e.focus != focused_) {
      // Only real changes count: a window system's first "focus gained" is none.
      focused_ = e.focus;
      world_->BroadcastFocus(focused_);
    }
  }
}

void Application::RunFrame() {
  if (shutDown_) return;
  // Counted before anything runs, so a request made during this frame waits for the next: with 2
  // queued and 1 added in Update, at most 2 are handed on below.
  const std::size_t preparesDue = toPrepare_.size();  // those asked for before this frame
  events_.clear();
  backend_->PollEvents(events_);
  input_->BeginFrame(events_);
  HandleEvents(events_);

  Time& time = world_->time();
  // With 0 steps due, FixedUpdate is skipped this frame; with 3 it runs three times before the
  // single Update.
  int fixedSteps = time.BeginFrame(backend_->Now());
  world_->RunPhase(FramePhase::Input);
  world_->RunPendingStarts();
  for (int i = 0; i < fixedSteps; ++i) {
    time.BeginFixedStep();
    world_->FixedUpdate();
    world_->routines().ResumeFixedStep();
    time.EndFixedStep();
  }
  // A second pass, for starts that the fixed steps left pending, so that they come before this
  // frame's Update.
  world_->RunPendingStarts();
  world_->Update();
  world_->routines().ResumeFrame();
  world_->RunPhase(FramePhase::Tweens);
  world_->RunPhase(FramePhase::Animators);
  world_->LateUpdate();
  // Cleared only now, so until this point lastDrawList still gives the previous frame.
  drawList_.Clear();
  world_->RunPhase(FramePhase::Render);
  backend_->Present(drawList_);
  if (preparesDue > 0) HandPreparesOn(preparesDue);
  world_->routines().ResumeEndOfFrame();
  world_->EndOfFrame();
  time.EndFrame();
}

void Application::Shutdown() {
  if (shutDown_) return;
  // Set before the broadcast, so a quit handler or hook that calls Shutdown again returns at once.
  shutDown_ = true;
  world_->BroadcastQuit();
  world_->DestroyAll();
  // Hooks run last added first, after the objects are destroyed: those added as A, B, C run as C,
  // B, A.
  for (auto it = shutdownHooks_.rbegin(); it != shutdownHooks_.rend(); ++it) (*it)();
  shutdownHooks_.clear();
}

namespace {
DrawTexture ImageAt(const std::string& file, int width, int height) {
  DrawTexture image;
  image.kind = DrawTexture::Kind::Image;
  image.key = file;
  image.pixelWidth = width;
  image.pixelHeight = height;
  return image;
}
}  // namespace

void Application::PrepareScene(const std::string& name) {
  // The entry carries only a name; HandPreparesOn tells a scene from a single image by whether
  // that name is empty.
  if (Current().backend_->preparesImages()) Current().toPrepare_.push_back({name, {}});
}

void Application::PrepareImage(const std::string& file, int width, int height) {
  if (!file.empty() && width > 0 && height > 0 && Current().backend_->preparesImages())
    Current().toPrepare_.push_back({{}, ImageAt(file, width, height)});
}

// Reading a scene's file for its images costs milliseconds: not in the frame that
// asks, often a scene's first, but after a later frame is shown, one scene a frame.
// What was asked goes to the backend in the order asked.
void Application::HandPreparesOn(std::size_t due) {
  ImageInfo* info = ImageInfo::Current();
  std::vector<DrawTexture> images;
  // The loop stops before a second scene, while single images pass freely. With 4 due and the
  // queue image, scene A, image, scene B, it takes the first three and leaves scene B for a later
  // frame. The queue is never empty when its front is read, since due is at most its length on
  // entry.
  for (bool sceneRead = false; due > 0 && !(sceneRead && !toPrepare_.front().scene.empty()); --due) {
    Prepare asked = std::move(toPrepare_.front());
    toPrepare_.pop_front();
    if (asked.scene.empty()) {
      images.push_back(std::move(asked.image));
      continue;
    }
    sceneRead = true;
    for (const std::string& file : SceneImages::Of(asked.scene)) {
      Vec2 size = info ? info->ImageSize(file) : Vec2{};
      // An image whose size is not known is left out, as are all of a scene's images when there is
      // no ImageInfo.
      if (size.x > 0 && size.y > 0) images.push_back(ImageAt(file, static_cast<int>(size.x), static_cast<int>(size.y)));
    }
  }
  backend_->PrepareImages(images);
}

bool Application::isFocused() { return Current().focused_; }
std::string Application::version() { return TOWERPOP_VERSION; }
std::string Application::identifier() { return TOWERPOP_PACKAGE_ID; }
int Application::targetFrameRate() { return Current().config_.targetFrameRate; }
void Application::targetFrameRate(int fps) { Current().config_.targetFrameRate = fps; }
void Application::OpenURL(const std::string& url) { Current().backend_->OpenURL(url); }
void Application::Quit() { Current().quitRequested_ = true; }
void Application::SetResolution(int width, int height, bool fullscreen) {
  Current().backend_->SetResolution(width, height, fullscreen);
}

}  // namespace engine
