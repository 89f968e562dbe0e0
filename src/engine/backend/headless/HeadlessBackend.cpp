#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/core/WallClock.h"

namespace engine {

HeadlessBackend::HeadlessBackend(double frameTime) : frameTime_(frameTime), wallStart_(DateTime::HostNow()) {
  WallClock::SetSource([this] { return WallNow(); });
}

HeadlessBackend::~HeadlessBackend() { WallClock::SetSource({}); }

DateTime HeadlessBackend::WallNow() const { return wallStart_.AddSeconds(simulatedSeconds() + wallOffset_); }

void HeadlessBackend::SetWallClock(DateTime at) { wallOffset_ = at.SecondsSince(wallStart_) - simulatedSeconds(); }

void HeadlessBackend::PollEvents(std::vector<InputEvent>& out) {
  // The first frame starts the clock; every later one is one frame time on.
  if (!first_) ++frames_;
  first_ = false;
  while (!queued_.empty()) {
    out.push_back(queued_.front());
    queued_.pop_front();
  }
}

void HeadlessBackend::Present(const DrawList& list) {
  (void)list;
  ++presented_;
}

}  // namespace engine
