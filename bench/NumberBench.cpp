/*
 * Times big-number work at the size late play reaches: formatting, multiplying by a float and
 * evaluating a yield expression. Inputs are built before the timed loops, so only the operation
 * itself is measured.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "data/GlobalData.h"
#include "data/Util.h"
#include "engine/io/Resources.h"
#include "platform/Expression.h"

namespace {

// A 7 followed by 299 threes, read in base 10.
BigInteger ThreeHundredDigits() { return BigInteger("7" + std::string(299, '3'), 10); }

void BM_numberFormat300Digits(benchmark::State& state) {
  engine::Resources::SetRoot(TOWERPOP_SOURCE_ASSETS);
  GlobalData::ForgetTables();
  BigInteger number = ThreeHundredDigits();
  for (auto _ : state) benchmark::DoNotOptimize(Util::numberFormat(number));
}
BENCHMARK(BM_numberFormat300Digits)->Unit(benchmark::kMicrosecond);

void BM_BigMultiply300Digits(benchmark::State& state) {
  BigInteger value = ThreeHundredDigits();
  for (auto _ : state) benchmark::DoNotOptimize(Util::BigMultiply(value, 1.07f));
}
BENCHMARK(BM_BigMultiply300Digits)->Unit(benchmark::kMicrosecond);

// One floor's yield at the level cap with a base of 300 digits, parsed once.
void BM_YieldExpressionAtLevelCap(benchmark::State& state) {
  auto e = Expression::Parse("B*L*L/10 + B*(L-1)*3/2", {"L", "B"}, "bench");
  // Values follow the order of the names, L then B. With L = 501 the result is about 25,850 times
  // B, a number of 305 digits.
  std::vector<BigInteger> values = {BigInteger(501), ThreeHundredDigits()};
  for (auto _ : state) benchmark::DoNotOptimize(e.Evaluate(values));
}
BENCHMARK(BM_YieldExpressionAtLevelCap)->Unit(benchmark::kMicrosecond);

}  // namespace
