#include <cstdint>
#include <string>

#include "platform/Expression.h"
#include "platform/ExpressionError.h"

// Any text as a sheet's formula over the variables B and L, evaluated at a few
// values: a value, or an ExpressionError naming the formula.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  try {
    Expression e = Expression::Parse(text, {"B", "L"}, "Fuzz");
    const long values[][2] = {{0, 0}, {1, 1}, {100, 499}, {-7, 3}};
    for (const auto& v : values) {
      try {
        (void)e.Evaluate({BigInteger(v[0]), BigInteger(v[1])});
      } catch (const ExpressionError&) {
        // a division by zero at these values
      }
    }
  } catch (const ExpressionError&) {
  }
  return 0;
}
