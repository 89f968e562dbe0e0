#pragma once
#include <cstdint>

namespace engine {

// The engine's random source: one shared generator (xoshiro128**, seeded through
// splitmix64) so that a seed gives the same numbers on every standard library;
// the std distributions differ between them. Tests and the headless driver seed it.
class Random {
 public:
  static void Seed(std::uint64_t seed);
  // Uniform over lo..hi, both included; the bounds may come in either order.
  static int Int(int lo, int hi);
  // Uniform over [lo, hi).
  static float Range(float lo, float hi);
  // Uniform over [0, 1).
  static float Value();

 private:
  static std::uint32_t Next();
};

}  // namespace engine
