#pragma once
#include <stdexcept>

// A yield expression that cannot be read or evaluated; the message names the
// caller's context (the sheet, row and column) and quotes the expression.
class ExpressionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
