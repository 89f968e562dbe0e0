#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/media/SdlImageInfo.h"
#include "engine/backend/media/TimedAudioDevice.h"
#include "engine/backend/media/TtfFontMetrics.h"
#include "engine/core/DateTime.h"

namespace engine {

// No window: every frame lasts exactly `frameTime` simulated seconds and nothing
// sleeps, so 700 simulated seconds take as long as the frames take to compute.
// Tests and scripts queue the input a player would make. Text and images are
// measured, and screenshots drawn, with the window's own libraries (they need no
// display), and sound keeps its state in simulated time.
class HeadlessBackend : public Backend {
 public:
  // The wall clock starts at the host's time and moves with the simulated frames.
  // Text is measured in `fontFile` (the browser carries its own cut of the font).
  explicit HeadlessBackend(double frameTime = 1.0 / 60.0, std::string fontFile = TtfFontMetrics::kDefaultFontFile);
  ~HeadlessBackend() override;

  double Now() override { return simulatedSeconds(); }
  double simulatedSeconds() const { return frames_ * frameTime_; }
  void PollEvents(std::vector<InputEvent>& out) override;
  void Present(const DrawList& list) override;
  void OpenURL(const std::string& url) override { openedUrls_.push_back(url); }

  FontMetrics* fonts() override { return &fonts_; }
  ImageInfo* images() override { return &images_; }
  AudioDevice* audio() override { return &audio_; }
  bool SaveScreenshot(const DrawList& list, const std::string& file) override;
  std::string PlayerDataFolder() override;
  TimedAudioDevice& headlessAudio() { return audio_; }

  void Queue(InputEvent event) { queued_.push_back(event); }
  double frameTime() const { return frameTime_; }
  // Moves or sets the wall clock alone (simulated time goes on as before).
  void MoveWallClock(double seconds);
  void SetWallClock(DateTime at);
  DateTime WallNow() const;
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }

 private:
  double frameTime_;
  long long frames_ = 0;
  std::deque<InputEvent> queued_;
  std::vector<std::string> openedUrls_;
  DateTime wallStart_;
  std::int64_t wallOffsetMicros_ = 0;  // whole microseconds, so moves add up exactly
  std::int64_t simulatedMicros() const;
  TtfFontMetrics fonts_;
  SdlImageInfo images_;
  TimedAudioDevice audio_;
};

}  // namespace engine
