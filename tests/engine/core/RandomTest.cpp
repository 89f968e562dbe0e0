#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Random;

// Golden draws: a seed must give these on every standard library and toolchain.
TEST(Random, SeedGivesTheSameNumbersEverywhere) {
  Random::Seed(1);
  std::vector<int> kinds;
  for (int i = 0; i < 12; ++i) kinds.push_back(Random::Int(0, 4));
  EXPECT_EQ(kinds, (std::vector<int>{1, 1, 0, 1, 0, 4, 4, 3, 3, 3, 2, 3}));

  Random::Seed(42);
  std::vector<int> dice;
  for (int i = 0; i < 8; ++i) dice.push_back(Random::Int(-3, 3));
  EXPECT_EQ(dice, (std::vector<int>{-1, 3, -3, 0, 1, 1, 1, 0}));

  Random::Seed(7);
  EXPECT_FLOAT_EQ(Random::Value(), 0.4193505048751831f);
  EXPECT_FLOAT_EQ(Random::Value(), 0.3618946671485901f);
}

TEST(Random, IntCoversBothBoundsAndNothingElse) {
  Random::Seed(3);
  int seen[5] = {};
  for (int i = 0; i < 2000; ++i) {
    const int v = Random::Int(4, 0);  // reversed bounds mean the same range
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 4);
    ++seen[v];
  }
  for (int count : seen) EXPECT_GT(count, 300);
  EXPECT_EQ(Random::Int(7, 7), 7);
  const int wide = Random::Int(-2147483647 - 1, 2147483647);
  (void)wide;  // the full int range must not overflow the span
}

TEST(Random, RangeStaysInsideHalfOpenInterval) {
  Random::Seed(5);
  for (int i = 0; i < 2000; ++i) {
    const float v = Random::Range(-90.f, 90.f);
    ASSERT_GE(v, -90.f);
    ASSERT_LT(v, 90.f);
    const float u = Random::Value();
    ASSERT_GE(u, 0.f);
    ASSERT_LT(u, 1.f);
  }
}

}  // namespace
