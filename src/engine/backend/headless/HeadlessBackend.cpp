#include "engine/backend/headless/HeadlessBackend.h"

namespace engine {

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
