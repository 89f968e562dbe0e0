#pragma once
#include <string>
#include <vector>

namespace engine {

struct ApplicationConfig {
  std::vector<std::string> assetsDirs;  // folders seen as one asset tree
  std::string startScene;               // empty: the first scene of the scene list
  int targetFrameRate = 60;
};

}  // namespace engine
