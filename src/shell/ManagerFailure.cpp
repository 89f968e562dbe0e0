/*
 * Blocks lets go by itself: the Ref reads as empty once the failed object is gone, so nothing
 * resets it.
 */
#include "shell/ManagerFailure.h"

#include "engine/core/Log.h"

void ManagerFailure::Remember(engine::GameObject* host, std::string type) {
  host_ = host;
  type_ = std::move(type);
  reported_ = false;
}

bool ManagerFailure::Blocks() {
  if (!host_) return false;
  if (!reported_) {
    reported_ = true;
    engine::Log::Error(type_, " is not available: its set-up failed on ", host_->path());
  }
  return true;
}
