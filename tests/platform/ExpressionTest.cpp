/*
 * Checks the arithmetic and the error messages of formulas parsed from text. A formula is parsed
 * once against a list of variable names and a context string, then evaluated with one big integer
 * per name. Results are worked out as exact fractions and cut to an integer at the end. Failures
 * in either stage arrive as ExpressionError, whose message begins with the context and the quoted
 * formula.
 */
#include "platform/Expression.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ExpressionError.h"

namespace {

const std::vector<std::string> floorVariables = {"L", "B"};
const std::string context = "Sheet/Sheet_Floor line 3, column \"GainGold_Exp\"";

// Values are matched to names by position, so L must come before B here, as it does in
// floorVariables.
BigInteger Eval(const std::string& text, long L, long B) {
  return Expression::Parse(text, floorVariables, context).Evaluate({BigInteger(L), BigInteger(B)});
}

struct EvalCase {
  std::string text;
  long L, B;
  long expected;
};

TEST(Expression, EvaluatesExactlyAndTruncatesAtTheEnd) {
  // With L = 4 and B = 10, B/3*L is 40/3 and gives 13; cutting 10/3 to 3 first would give 12.
  const std::vector<EvalCase> cases = {
      {"B*L", 3, 50, 150},
      {" B * L ", 3, 50, 150},
      {"B*1.29", 0, 10, 12},     // 12.9
      {"B*L/3", 4, 10, 13},      // 13.33
      {"B/3*L", 4, 10, 13},      // the same: no truncation before the end
      {"L/3+L/3+L/3", 1, 0, 1},  // three thirds make one
      {"0-7/2", 0, 0, -3},       // toward zero, not down
      {"-B*L", 3, 50, -150},
      {"-(L-5)*B", 3, 2, 4},
      {"- -L", 3, 0, 3},
      {"L - -1", 3, 0, 4},
      {"(L+1)*(L+2)", 3, 0, 20},
      {"2*3+4*5", 0, 0, 26},
      {"2*(3+4)*5", 0, 0, 70},
      {"10-4-3", 0, 0, 3},
      {"64/4/2", 0, 0, 8},
      {"0.5*B", 0, 7, 3},
      {"L", 501, 0, 501},
      // fractions are never reduced: signs and unlike denominators must still come out right
      {"B/(L-5)", 3, 7, -3},
      {"(0-7)/(0-2)", 0, 0, 3},
      {"1/3-1/2+1", 0, 0, 0},
      {"0.25+0.5*L", 3, 0, 1},
      {"B/(0.5-L)", 1, 3, -6},
      {"-(1/(0-3))*9", 0, 0, 3},
  };
  for (const auto& c : cases) EXPECT_EQ(Eval(c.text, c.L, c.B), c.expected) << c.text;
}

TEST(Expression, OneParsedExpressionEvaluatesAgainAndAgain) {
  auto e = Expression::Parse("B*(L*(L+2)+3)/(L+1) - L/2", floorVariables, context);
  // 7 comes round again after 0 and 501, so anything an evaluation left behind in e would show
  // against the freshly parsed copy.
  for (long L : {7, 0, 501, 7}) EXPECT_EQ(e.Evaluate({BigInteger(L), BigInteger(11)}), Eval(e.text(), L, 11)) << L;
}

TEST(Expression, KeepsEveryDigitOfLargeOperands) {
  BigInteger base("1" + std::string(300, '0') + "7", 10);
  auto e = Expression::Parse("B*L*L*1.07 + B/7", floorVariables, context);
  // 1.07 is 107/100, so both terms are put over 700 and divided once; dividing each term
  // separately could lose a unit to truncation.
  BigInteger expected = (base * 501 * 501 * 107 * 7 + base * 100) / 700;
  EXPECT_EQ(e.Evaluate({BigInteger(501), base}), expected);
  EXPECT_GT(expected.get_str().size(), 300u);
}

TEST(Expression, SyntaxErrorsNameTheContextAndTheExpression) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "empty expression"},
      {"   ", "empty expression"},
      {"2L", "'2L' at column 1 is neither a number nor a variable"},
      {"LB", "'LB'"},
      {"L2*B", "'L2'"},
      {"x+1", "'x'"},
      {"1..2", "'1..2'"},
      {"1e3", "'1e3'"},
      {"(L", "'(' at column 1 is not closed"},
      {"L)", "unexpected ')' at column 2"},
      {"L+", "unexpected end"},
      {"*L", "unexpected '*' at column 1"},
      {"+L", "unexpected '+' at column 1"},
      {"L B", "unexpected 'B' at column 3"},
      {"L^2", "unexpected '^' at column 2"},
      {"()", "unexpected ')' at column 2"},
      {std::string(150, '(') + "1" + std::string(150, ')'), "nested too deeply"},
      {std::string(150, '-') + "1", "nested too deeply"},
  };
  for (const auto& [text, fragment] : cases) {
    try {
      Expression::Parse(text, floorVariables, context);
      // Records the failure without leaving the loop, so the remaining texts are still tried.
      ADD_FAILURE() << "no error for " << text;
    } catch (const ExpressionError& e) {
      std::string message = e.what();
      // rfind with start position 0 can match only at the beginning, which makes this a prefix
      // test.
      EXPECT_EQ(message.rfind(context + ": \"" + text + "\": ", 0), 0u) << message;
      EXPECT_NE(message.find(fragment), std::string::npos) << message;
    }
  }
}

TEST(Expression, DivisionByZeroIsAnErrorOnlyWhereItHappens) {
  auto e = Expression::Parse("B/(L-3)", floorVariables, context);
  // L from 0 to 2 gives negative divisors, for example 600/-3 = -200, and L = 10 gives 600/7, cut
  // to 85.
  for (long L = 0; L <= 501; ++L) {
    if (L == 3) continue;
    EXPECT_EQ(e.Evaluate({BigInteger(L), BigInteger(600)}), BigInteger(600) / BigInteger(L - 3));
  }
  try {
    e.Evaluate({BigInteger(3), BigInteger(600)});
    FAIL() << "no error";
  } catch (const ExpressionError& error) {
    EXPECT_EQ(std::string(error.what()), context + ": \"B/(L-3)\": division by zero");
  }
}

}  // namespace
