#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/backend/DrawList.h"
#include "engine/backend/InputEvent.h"

namespace engine {

class AudioDevice;
class FontMetrics;
class ImageInfo;

// Everything a platform must provide to run the engine; the types it speaks in
// (input events, the draw list, the audio device, font and image measurement) sit
// beside this header. The engine drives one frame at a time and never blocks
// inside it; a desktop loop calls Pace between frames.
//
// The first three duties every backend has. The others have a default that says in
// the log, the first time it is asked, that this backend does not provide it, and
// what the engine does instead; a new backend starts from this list.
class Backend {
 public:
  virtual ~Backend() = default;

  // Seconds since start-up: the real clock in a window, simulated frames headless.
  virtual double Now() = 0;
  // Moves the clock on one frame (headless) and collects what happened since the
  // last call: pointer, back key, focus changes and quit requests, in order.
  virtual void PollEvents(std::vector<InputEvent>& out) = 0;
  // Draws a finished frame.
  virtual void Present(const DrawList& list) = 0;

  // Waits until the next frame is due (desktop only; never called inside a frame).
  virtual void Pace(int targetFrameRate);
  // Opens a link with the program the platform gives its scheme (a web page in the
  // browser, a store page in the store); a link nothing opens is logged, never an
  // error for the game.
  virtual void OpenURL(const std::string& url);
  // A windowed size request from the game; full screen chosen by the player stays.
  virtual void SetResolution(int width, int height, bool fullscreen);
  // The window system's focus at start-up (a window without a manager keeps it).
  virtual bool initialFocus() const { return true; }

  // Measures text in the game's font; without it text is laid out with fixed metrics.
  virtual FontMetrics* fonts();
  // Natural sizes of image files; without it sprites load with no size.
  virtual ImageInfo* images();
  // Plays sound; without it the game is silent.
  virtual AudioDevice* audio();
  // Images a scene about to show will draw (drawn at their natural size): a backend
  // that draws makes them ready over the next frames, a few milliseconds a frame,
  // so that the scene's first frame does not have to. Never blocks.
  virtual void PrepareImages(const std::vector<DrawTexture>& images);
  // Whether PrepareImages does anything: what a scene draws is not worth collecting
  // for a backend that ignores it.
  virtual bool preparesImages() const { return false; }
  // A scene has been loaded: what was prepared for one that has since been left
  // undrawn need not be held for it any longer.
  virtual void SceneLoaded() {}
  // Renders `list` offscreen at the reference size and saves it as PNG; false
  // (logged) when it cannot.
  virtual bool SaveScreenshot(const DrawList& list, const std::string& file);
  // The platform's folder for this player's data (the settings store), created when
  // missing; empty when there is none.
  virtual std::string PlayerDataFolder();

 protected:
  // Logs, once per duty, that this backend lacks it and what happens instead.
  void Lacks(const std::string& duty, const std::string& instead);

 private:
  std::set<std::string> told_;
};

}  // namespace engine
