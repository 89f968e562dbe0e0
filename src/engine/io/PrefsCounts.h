#pragma once
#include <cstdint>

namespace engine {

// What a settings store has done since it was opened, for benchmarks and tests:
// reads through PlayerPrefs, writes, and commits (a write outside a batch, or an
// outermost batch closing normally).
struct PrefsCounts {
  std::uint64_t reads = 0;
  std::uint64_t writes = 0;
  std::uint64_t commits = 0;
};

}  // namespace engine
