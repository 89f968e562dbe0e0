#include "engine/io/LoadContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/PathSegment.h"

namespace engine {

void LoadContext::Fail(const std::string& message) const {
  std::string where = file_;
  if (!objectPath_.empty()) where += ": object " + objectPath_;
  if (!field_.empty()) where += ": field " + field_;
  throw AssetError(where + ": " + message);
}

GameObject* LoadContext::Resolve(const std::string& path) const {
  auto slash = path.find('/');
  PathSegment first = PathSegment::Parse(path.substr(0, slash));
  int seen = 0;
  for (GameObject* root : roots_) {
    if (root->name() != first.name || seen++ != first.index) continue;
    if (slash == std::string::npos) return root;
    return root->FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

void LoadContext::RunDeferred() {
  for (auto& d : deferred_) d();
  deferred_.clear();
}

}  // namespace engine
