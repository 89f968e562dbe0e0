#pragma once
#include <string>

#include "engine/core/Component.h"

// The burst left where a tile popped; it goes when its animation says so.
class BlockExplosionEff : public engine::Component {
 public:
  void AnimCallback(const std::string& msg);
};
