/*
 * Turns a load failure into an AssetError that says where it happened, and resolves object
 * references once the file's objects exist.
 */
#include "engine/io/LoadContext.h"

#include "engine/core/GameObject.h"

namespace engine {

void LoadContext::Fail(const std::string& message) const {
  std::string where = file_;
  if (!objectPath_.empty()) where += ": object " + objectPath_;
  if (!field_.empty()) where += ": field " + field_;
  throw AssetError(where + ": " + message);
}

GameObject* LoadContext::Resolve(const std::string& path) const { return GameObject::FindIn(roots_, path); }

void LoadContext::RunDeferred() {
  // A step must not call Defer itself: growing the vector would invalidate this loop.
  for (auto& d : deferred_) d();
  deferred_.clear();
}

}  // namespace engine
