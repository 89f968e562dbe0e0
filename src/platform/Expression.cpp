/*
 * Compiles an arithmetic expression into postfix steps and runs them on a stack of exact
 * fractions. The parser descends from sum to product to unary to primary and appends each operator
 * after its operands, so the order of the steps settles precedence and evaluation needs no
 * parentheses. Literals go into a side table and variables become positions in the caller's value
 * list; a step refers to either by index. Syntax errors surface while parsing, which leaves
 * division by zero and a wrong number of values to be caught during evaluation.
 */
#include "platform/Expression.h"

#include <cctype>

#include "platform/ExpressionError.h"

namespace {

std::string Describe(const std::string& context, const std::string& text, const std::string& what) {
  std::string quoted = "\"" + text + "\": " + what;
  return context.empty() ? quoted : context + ": " + quoted;
}

// The point counts as a word character, so "1.2.3" is taken as one word and rejected whole. The
// cast is needed because isalnum is undefined for negative char values.
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_'; }

bool IsDigits(const std::string& s, std::size_t from, std::size_t to) {
  // An empty range is not a number, which is how IsNumber turns down ".5" and "5.".
  if (from >= to) return false;
  for (std::size_t i = from; i < to; ++i)
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}

// "12" or "12.5"; nothing looser, so that a stray point is a defect to fix.
bool IsNumber(const std::string& word) {
  auto point = word.find('.');
  if (point == std::string::npos) return IsDigits(word, 0, word.size());
  return IsDigits(word, 0, point) && IsDigits(word, point + 1, word.size());
}

// "12.5" as 125 over 10: fractions are never reduced (see Evaluate).
Expression::Fraction DecimalValue(const std::string& word) {
  auto point = word.find('.');
  if (point == std::string::npos) return {mpz_class(word, 10), 1};
  // Dropping the point and counting the places after it: "0.05" gives "005", read as 5 in base 10,
  // over 10 to the power 4 - 1 - 1 = 2, so 5 over 100.
  Expression::Fraction value{mpz_class(word.substr(0, point) + word.substr(point + 1), 10), 0};
  mpz_ui_pow_ui(value.den.get_mpz_t(), 10, word.size() - point - 1);
  return value;
}

bool IsOne(const mpz_class& v) { return mpz_cmp_ui(v.get_mpz_t(), 1) == 0; }

}  // namespace

// Recursive descent straight into postfix steps. Nesting is bounded so that a
// pathological cell is reported instead of exhausting the stack.
class ExpressionParser {
 public:
  ExpressionParser(Expression& out, const std::vector<std::string>& variables) : out_(out), variables_(variables) {}

  void Run() {
    Skip();
    if (pos_ == text().size()) Fail("empty expression");
    Sum();
    // Sum stops at the first character it cannot use, so leftovers must be reported here: "2 3"
    // fails at column 3.
    if (pos_ != text().size()) Fail(Unexpected());
  }

 private:
  static constexpr int maxDepth = 100;

  const std::string& text() const { return out_.text_; }

  [[noreturn]] void Fail(const std::string& what) const {
    throw ExpressionError(Describe(out_.context_, text(), what));
  }

  std::string Unexpected() const {
    return "unexpected '" + std::string(1, text()[pos_]) + "' at column " + std::to_string(pos_ + 1);
  }

  void Skip() {
    while (pos_ < text().size() && std::isspace(static_cast<unsigned char>(text()[pos_]))) ++pos_;
  }

  // Trailing space is skipped after every token, here and in Word, so between tokens pos_ rests on
  // the next token or at the end.
  bool Accept(char c) {
    if (pos_ >= text().size() || text()[pos_] != c) return false;
    ++pos_;
    Skip();
    return true;
  }

  void Emit(Expression::Op op, std::size_t index = 0) { out_.program_.push_back({op, index}); }

  // Looping instead of recursing makes the operators group to the left: "8-3-2" becomes 8 3 - 2 -
  // and yields 3, not 7.
  void Sum() {
    Product();
    for (;;) {
      if (Accept('+')) Product(), Emit(Expression::Op::Add);
      else if (Accept('-')) Product(), Emit(Expression::Op::Subtract);
      else return;
    }
  }

  void Product() {
    Unary();
    for (;;) {
      if (Accept('*')) Unary(), Emit(Expression::Op::Multiply);
      else if (Accept('/')) Unary(), Emit(Expression::Op::Divide);
      else return;
    }
  }

  void Unary() {
    if (Accept('-')) {
      // A run of minus signs recurses just as brackets do, so it counts against the same depth
      // limit.
      Nested([this] { Unary(); });
      Emit(Expression::Op::Negate);
      return;
    }
    Primary();
  }

  void Primary() {
    if (pos_ == text().size()) Fail("unexpected end");
    // Taken before Accept moves on, so that the message points at the bracket left open and not at
    // the place where its partner was missed.
    std::size_t column = pos_ + 1;
    if (Accept('(')) {
      Nested([this] { Sum(); });
      if (!Accept(')')) Fail("'(' at column " + std::to_string(column) + " is not closed");
      return;
    }
    if (!IsWordChar(text()[pos_])) Fail(Unexpected());
    Word();
  }

  void Word() {
    std::size_t start = pos_;
    while (pos_ < text().size() && IsWordChar(text()[pos_])) ++pos_;
    std::string word = text().substr(start, pos_ - start);
    Skip();
    // Names are tried before numbers, and the position found becomes the index into the values
    // given to Evaluate.
    for (std::size_t i = 0; i < variables_.size(); ++i)
      if (word == variables_[i]) return Emit(Expression::Op::Variable, i);
    if (!IsNumber(word))
      Fail("'" + word + "' at column " + std::to_string(start + 1) + " is neither a number nor a variable");
    out_.numbers_.push_back(DecimalValue(word));
    Emit(Expression::Op::Number, out_.numbers_.size() - 1);
  }

  template <class F>
  void Nested(F parse) {
    // The limit allows 100 open levels and fails on the 101st. A throw leaves depth_ raised, which
    // does no harm because the parser is abandoned with it.
    if (++depth_ > maxDepth) Fail("nested too deeply");
    parse();
    --depth_;
  }

  Expression& out_;
  const std::vector<std::string>& variables_;
  std::size_t pos_ = 0;
  int depth_ = 0;
};

Expression Expression::Parse(const std::string& text, const std::vector<std::string>& variables,
                             const std::string& context) {
  Expression e;
  e.text_ = text;
  e.context_ = context;
  e.variableCount_ = variables.size();
  ExpressionParser(e, variables).Run();
  return e;
}

BigInteger Expression::Evaluate(const std::vector<BigInteger>& values) const {
  // This check keeps values[step.index] in range in the loop below.
  if (values.size() != variableCount_)
    throw std::invalid_argument(Describe(
        context_, text_,
        "given " + std::to_string(values.size()) + " values for " + std::to_string(variableCount_) + " variables"));
  // Exact rationals kept as numerator over a positive denominator and never
  // reduced: a gcd per step would cost more than the sheets' expressions ever save
  // by it (their divisions come last), and truncating num / den at the end gives
  // the same integer whatever common factor the two share.
  // The stack's numbers keep their memory from one evaluation to the next: the
  // start-up check evaluates every floor at every level, and allocation was most
  // of its cost.
  std::vector<Fraction>& stack = scratch_;
  // A step pushes at most one value, so the program's length bounds the stack's depth. Nothing
  // resizes it inside the loop, which keeps the references left and right valid.
  if (stack.size() < program_.size()) stack.resize(program_.size(), Fraction{0, 1});
  std::size_t top = 0;  // slots in use
  for (const Step& step : program_) {
    if (step.op == Op::Number) {
      stack[top].num = numbers_[step.index].num;
      stack[top++].den = numbers_[step.index].den;
      continue;
    }
    if (step.op == Op::Variable) {
      stack[top].num = values[step.index];
      stack[top++].den = 1;
      continue;
    }
    if (step.op == Op::Negate) {
      mpz_neg(stack[top - 1].num.get_mpz_t(), stack[top - 1].num.get_mpz_t());
      continue;
    }
    // The popped slot keeps its contents until the next push, so it may still be read and used as
    // working space.
    Fraction& right = stack[--top];
    Fraction& left = stack[top - 1];
    switch (step.op) {
      case Op::Add:
      case Op::Subtract:
        // Both numerators must be scaled before left.den changes. For 0.5 + 0.25, 5/10 and 25/100
        // become 500 and 250 over 1000, giving 750/1000.
        if (left.den != right.den) {
          left.num *= right.den;
          right.num *= left.den;
          left.den *= right.den;
        }
        if (step.op == Op::Add) left.num += right.num;
        else left.num -= right.num;
        break;
      case Op::Multiply:
        left.num *= right.num;
        if (!IsOne(right.den)) left.den *= right.den;
        break;
      // Only Divide gets here; the pushes and Negate have already continued.
      default:
        if (right.num == 0) throw ExpressionError(Describe(context_, text_, "division by zero"));
        if (!IsOne(right.den)) left.num *= right.den;
        left.den *= right.num;
        // Restores the positive denominator after a negative divisor: 7 / -2 is first 7 over -2,
        // then -7 over 2, which truncates to -3 at the end.
        if (left.den < 0) {
          mpz_neg(left.num.get_mpz_t(), left.num.get_mpz_t());
          mpz_neg(left.den.get_mpz_t(), left.den.get_mpz_t());
        }
    }
  }
  BigInteger result;
  mpz_tdiv_q(result.get_mpz_t(), stack[0].num.get_mpz_t(), stack[0].den.get_mpz_t());
  return result;
}
