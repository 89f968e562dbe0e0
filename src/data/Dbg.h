#pragma once
#include <string>

// The game's few diagnostic lines, on the engine's log.
class Dbg {
 public:
  static void print(const std::string& str);
};
