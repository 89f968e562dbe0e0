#pragma once

class Common {
 public:
  // Makes sure the long-lived managers exist, in the order they depend on each other.
  static void MonoSingletones();
};
