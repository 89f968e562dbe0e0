#pragma once
#include <string>
#include <vector>

#include "engine/app/InputEvent.h"
#include "engine/render/DrawList.h"

namespace engine {

class AudioDevice;
class FontMetrics;
class ImageInfo;

// Everything a platform must provide to run the engine. The engine drives one frame
// at a time and never blocks inside it; a desktop loop calls Pace between frames.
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
  virtual void Pace(int targetFrameRate) { (void)targetFrameRate; }

  // A windowed size request from the game; full screen chosen by the player stays.
  virtual void SetResolution(int width, int height, bool fullscreen) {
    (void)width;
    (void)height;
    (void)fullscreen;
  }
  virtual void OpenURL(const std::string& url) = 0;
  // The window system's focus at start-up (a window without a manager keeps it).
  virtual bool initialFocus() const { return true; }

  // Resource measurement and sound, filled in by the backend (null: not available).
  virtual FontMetrics* fonts() { return nullptr; }
  virtual ImageInfo* images() { return nullptr; }
  virtual AudioDevice* audio() { return nullptr; }
};

}  // namespace engine
