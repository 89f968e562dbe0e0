#pragma once
#include <string>

namespace engine {

// What a layer of an animator plays now. Valid until the animator next changes
// state; read it again each frame.
struct AnimatorStateInfo {
  const std::string* name = nullptr;  // null when the animator has no controller
  const std::string* layerName = nullptr;
  float normalizedTime = 0;  // time over clip length: 1 at the end of the first play, 2.5 mid third loop
  float length = 0;          // seconds of the clip
  float speed = 1;           // the state's own speed
  bool loop = false;

  // True for the state's name, or for "<layer name>.<state name>".
  bool IsName(const std::string& stateName) const {
    if (!name) return false;
    if (stateName == *name) return true;
    return stateName.size() == layerName->size() + 1 + name->size() &&
           stateName.compare(0, layerName->size(), *layerName) == 0 && stateName[layerName->size()] == '.' &&
           stateName.compare(layerName->size() + 1, std::string::npos, *name) == 0;
  }
};

}  // namespace engine
