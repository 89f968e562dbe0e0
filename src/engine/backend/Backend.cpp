/*
 * Fallbacks for a platform that leaves a duty out: each reports the gap through Lacks and returns
 * at once, with null, false or an empty string where a result is due.
 */
#include "engine/backend/Backend.h"

#include "engine/core/Log.h"

namespace engine {

void Backend::Lacks(const std::string& duty, const std::string& instead) {
  // insert reports true only for a duty not yet in the set, so a call repeated between frames,
  // such as Pace, logs a single line.
  if (told_.insert(duty).second) Log::Info("backend: no ", duty, " here; ", instead);
}

void Backend::Pace(int targetFrameRate) {
  (void)targetFrameRate;
  Lacks("frame pacing", "frames run back to back");
}

// The duty is the key, not the link: a second, different url logs nothing.
void Backend::OpenURL(const std::string& url) { Lacks("link opener", url + " is not opened"); }

void Backend::SetResolution(int width, int height, bool fullscreen) {
  (void)width;
  (void)height;
  (void)fullscreen;
  Lacks("window to resize", "the size request is ignored");
}

FontMetrics* Backend::fonts() {
  Lacks("font measurement", "text is laid out with fixed metrics");
  return nullptr;
}

ImageInfo* Backend::images() {
  Lacks("image measurement", "sprites load without their natural size");
  return nullptr;
}

AudioDevice* Backend::audio() {
  Lacks("audio device", "the game is silent");
  return nullptr;
}

void Backend::PrepareImages(const std::vector<DrawTexture>& images) {
  (void)images;
  Lacks("image preparation", "images are made when first drawn");
}

bool Backend::SaveScreenshot(const DrawList& list, const std::string& file) {
  (void)list;
  Lacks("offscreen rendering", file + " is not written");
  return false;
}

std::string Backend::PlayerDataFolder() {
  Lacks("folder for the player's data", "the settings are kept in memory for this run");
  return {};
}

}  // namespace engine
