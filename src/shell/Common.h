#pragma once
#include <string>

class Common {
 public:
  // Makes sure the long-lived managers exist, in the order they depend on each other.
  static void MonoSingletones();
  // Makes what scene `name` first shows ready over the coming frames: its art, and
  // the pictures of the tutorial it opens with on a first visit.
  static void PrepareScene(const std::string& name);
};
