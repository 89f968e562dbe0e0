#pragma once
#include <string>

namespace engine {

struct ApplicationConfig {
  std::string assetsDir;     // the asset tree to load from
  std::string startScene;    // empty: the first scene of the scene list
  int targetFrameRate = 60;
};

}  // namespace engine
