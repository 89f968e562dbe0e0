#pragma once
#include <string>

namespace engine {

// The platform's folder for this game's player data (SDL's preference path: under
// XDG_DATA_HOME on Linux), which SDL creates. It needs no display, so both backends
// offer it.
class PlayerFolder {
 public:
  // Empty, logged, when the platform has none.
  static std::string Find();
};

}  // namespace engine
