#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/BigInteger.h"

// An arithmetic expression over decimal numbers and named variables: + - * /,
// unary minus and parentheses with the usual precedence. Parsed once, evaluated
// exactly over rationals as often as needed; the value is truncated toward zero
// only at the end, so B*L/3 and B/3*L agree.
//
// A variable is one of the names given to Parse and must stand alone: "2L" or "LB"
// is a syntax error, not a product, because a sheet author who writes it means
// something the grammar cannot guess.
class Expression {
 public:
  // Throws ExpressionError naming `context` and the text on a syntax error.
  static Expression Parse(const std::string& text, const std::vector<std::string>& variables,
                          const std::string& context);

  // `values` in the order of the names given to Parse. Throws ExpressionError on a
  // division by zero.
  BigInteger Evaluate(const std::vector<BigInteger>& values) const;

  const std::string& text() const { return text_; }

  // An exact rational, numerator over a positive denominator, not reduced.
  struct Fraction {
    mpz_class num;
    mpz_class den;
  };

 private:
  friend class ExpressionParser;
  enum class Op : std::uint8_t { Number, Variable, Add, Subtract, Multiply, Divide, Negate };
  struct Step {
    Op op;
    std::size_t index;  // into numbers_ or the values, for Number and Variable
  };

  std::string text_;
  std::string context_;
  std::size_t variableCount_ = 0;
  std::vector<Fraction> numbers_;
  std::vector<Step> program_;              // postfix order
  mutable std::vector<Fraction> scratch_;  // the evaluation stack (main thread only)
};
