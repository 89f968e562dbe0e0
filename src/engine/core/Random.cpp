/*
 * Turns one process-wide state of four 32-bit words into integers and floats. Int, Value and Range
 * draw through Next, so a call to one shifts what the others return later. Until Seed is called
 * the state comes from a fixed default, so runs repeat.
 */
#include "engine/core/Random.h"

#include <utility>

namespace engine {
namespace {
constexpr std::uint64_t kDefaultSeed = 0x5EED;

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

struct State {
  std::uint32_t s[4];
  explicit State(std::uint64_t seed) { Reseed(seed); }
  void Reseed(std::uint64_t seed) {
    std::uint64_t x = seed;
    // The mixing is one-to-one and x differs between the calls, so a and b differ and the state
    // cannot be all zeros, which would make Next return zero forever.
    const std::uint64_t a = SplitMix64(x), b = SplitMix64(x);
    s[0] = static_cast<std::uint32_t>(a);
    s[1] = static_cast<std::uint32_t>(a >> 32);
    s[2] = static_cast<std::uint32_t>(b);
    s[3] = static_cast<std::uint32_t>(b >> 32);
  }
};

State& Shared() {
  static State state(kDefaultSeed);
  return state;
}
}  // namespace

void Random::Seed(std::uint64_t seed) { Shared().Reseed(seed); }

std::uint32_t Random::Next() {
  std::uint32_t* s = Shared().s;
  const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
  const std::uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

int Random::Int(int lo, int hi) {
  if (lo > hi) std::swap(lo, hi);
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
  // Multiply-shift with rejection of the short last bucket keeps it unbiased.
  const std::uint64_t threshold = ((std::uint64_t{1} << 32) - span) % span;
  // For span 6 the threshold is 2^32 mod 6 = 4, so a product whose low half is 0 to 3 is drawn
  // again.
  while (true) {
    const std::uint64_t m = static_cast<std::uint64_t>(Next()) * span;
    if ((m & 0xFFFFFFFFull) >= threshold) return static_cast<int>(lo + static_cast<std::int64_t>(m >> 32));
  }
}

// Keeps 24 bits, which a float holds exactly; the largest result is 16777215/16777216.
float Random::Value() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }

float Random::Range(float lo, float hi) { return lo + (hi - lo) * Value(); }

}  // namespace engine
