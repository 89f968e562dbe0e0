#pragma once
#include <string>

namespace engine {

// The whole text of a text resource (.txt, .csv), and the file it came from.
struct TextAsset {
  std::string text;
  std::string file;
};

}  // namespace engine
