/*
 * Derives time from a count of frames: PollEvents adds one, and Now, the audio device and the wall
 * clock read the result, so simulated time stands still between polls. While it lives, the object
 * also feeds WallClock.
 */
#include "engine/backend/headless/HeadlessBackend.h"

#include <cmath>
#include <utility>

#include "engine/backend/media/PlayerFolder.h"
#include "engine/backend/media/Screenshot.h"
#include "engine/core/WallClock.h"

namespace engine {

HeadlessBackend::HeadlessBackend(double frameTime, std::string fontFile)
    : frameTime_(frameTime),
      wallStart_(DateTime::HostNow()),
      fonts_(std::move(fontFile)),
      audio_([this] { return Now(); }) {
  WallClock::SetSource([this] { return WallNow(); });
}

// The source set in the constructor captures this, so it must be cleared before the object goes.
HeadlessBackend::~HeadlessBackend() { WallClock::SetSource({}); }

std::int64_t HeadlessBackend::simulatedMicros() const {
  return static_cast<std::int64_t>(std::llround(simulatedSeconds() * 1e6));
}

DateTime HeadlessBackend::WallNow() const {
  return DateTime::FromMicros(wallStart_.micros() + simulatedMicros() + wallOffsetMicros_);
}

void HeadlessBackend::SetWallClock(DateTime at) {
  // The offset cancels the time already simulated: 10 s in, setting the clock to start + 60 s
  // stores 50 s, and WallNow adds 10 + 50.
  wallOffsetMicros_ = at.micros() - wallStart_.micros() - simulatedMicros();
}

void HeadlessBackend::MoveWallClock(double seconds) {
  wallOffsetMicros_ += static_cast<std::int64_t>(std::llround(seconds * 1e6));
}

void HeadlessBackend::PollEvents(std::vector<InputEvent>& out) {
  // Each frame lasts one frame time, the first one too.
  ++frames_;
  while (!queued_.empty()) {
    out.push_back(queued_.front());
    queued_.pop_front();
  }
}

void HeadlessBackend::Present(const DrawList& list) { (void)list; }

bool HeadlessBackend::SaveScreenshot(const DrawList& list, const std::string& file) {
  return Screenshot::Save(list, fonts_, file);
}

std::string HeadlessBackend::PlayerDataFolder() { return PlayerFolder::Find(); }

}  // namespace engine
