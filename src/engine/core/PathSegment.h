#pragma once
#include <string>

namespace engine {

// One step of an object path: a name and which of the same-named siblings
// ("Row[2]" is the third child called Row; plain "Row" is the first).
struct PathSegment {
  std::string name;
  int index = 0;

  static PathSegment Parse(const std::string& text);
};

}  // namespace engine
