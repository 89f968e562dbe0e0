/*
 * Checks the sheet reader from two sides. A table of small sheets states the rows, cell types and
 * texts that parsing must give, and the two hand-written splitters are compared with regular
 * expressions on all short texts over a small alphabet. Further tests cover unbalanced quotes,
 * very long lines, reading through the resource root and a missing sheet. ExpectRows does the
 * comparing for the tests that look at parsed rows.
 */
#include "data/CSVReader.h"

#include <gtest/gtest.h>

// GCC 12 with the sanitizers warns inside libstdc++'s regex (a false positive
// about std::function in its state machine); the regex here is only the oracle.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <string>
#include <vector>

#include "engine/io/AssetError.h"
#include "engine/io/Resources.h"

namespace {

// A cell as a test states it: its type ('i', 'f' or 't') and its text form.
struct Cell {
  std::string column;
  char type;
  std::string text;
};
using Row = std::vector<Cell>;

// A cell that is neither an integer nor a float counts as text.
char TypeOf(const SheetCell& cell) { return cell.IsInt() ? 'i' : cell.IsFloat() ? 'f' : 't'; }

// Compares parsed rows with the expected ones. The ASSERT checks leave just this helper when they
// fail, so the calling test goes on; a caller that indexes the rows afterwards has to check their
// number itself.
void ExpectRows(const std::vector<SheetRow>& actual, const std::vector<Row>& expected, const std::string& name) {
  ASSERT_EQ(actual.size(), expected.size()) << name;
  for (std::size_t r = 0; r < expected.size(); ++r) {
    // The loop below looks up expected columns, so a surplus column would go unnoticed without
    // this count.
    EXPECT_EQ(actual[r].cells().size(), expected[r].size()) << name << " row " << r;
    for (const Cell& want : expected[r]) {
      // Checked before the cell is fetched, so a missing column is reported by name.
      ASSERT_TRUE(actual[r].Has(want.column)) << name << " row " << r << " " << want.column;
      const SheetCell& got = actual[r].Cell(want.column);
      EXPECT_EQ(TypeOf(got), want.type) << name << " row " << r << " " << want.column;
      EXPECT_EQ(got.ToText(), want.text) << name << " row " << r << " " << want.column;
    }
  }
}

// One sheet text and the rows it must give; the name labels the failure messages.
struct ParseCase {
  std::string name;
  std::string text;
  std::vector<Row> rows;
};

// Pins how a cell gets its type. Quotes do not force text: "1,000" in quotes becomes the float
// 1000, while 3<c>000 becomes the text 3,000 because of its escape. Likewise 3000000000 does not
// fit 32 bits and turns into a float, and a leading apostrophe keeps 1000 as text. The line cases
// show that a row with an empty first cell is dropped unless that cell is written as a pair of
// quotes.
TEST(CSVReader, ParsesTheSheetDialect) {
  const std::vector<ParseCase> cases = {
      {"typed cells", "ID,NAME,VAL\n1,\"a,b\",2.5", {{{"ID", 'i', "1"}, {"NAME", 't', "a,b"}, {"VAL", 'f', "2.5"}}}},
      {"comma escape is always text", "A\nx<c>y\n3<c>000", {{{"A", 't', "x,y"}}, {{"A", 't', "3,000"}}}},
      {"line break escape", "A\nHello<br>World", {{{"A", 't', "Hello\nWorld"}}}},
      {"apostrophe keeps text", "A\n'1000", {{{"A", 't', "'1000"}}}},
      {"signed integer and exponent", "A\n-7\n1e3", {{{"A", 'i', "-7"}}, {{"A", 'f', "1000"}}}},
      {"beyond 32 bits is a float", "A\n3000000000", {{{"A", 'f', "3E+09"}}}},
      {"quoted grouped number is a float", "A\n\"1,000\"", {{{"A", 'f', "1000"}}}},
      {"quoted integer is an integer", "A\n\"5\"", {{{"A", 'i', "5"}}}},
      {"white space around a number", "A\n 5 ", {{{"A", 'i', "5"}}}},
      {"not numbers",
       "A\ninf\nnan\n0x10\n1e",
       {{{"A", 't', "inf"}}, {{"A", 't', "nan"}}, {{"A", 't', "0x10"}}, {{"A", 't', "1e"}}}},
      {"empty first cell skips the line", "A,B\n,x\ny,z", {{{"A", 't', "y"}, {"B", 't', "z"}}}},
      {"quoted empty first cell is kept", "A,B\n\"\",x", {{{"A", 't', ""}, {"B", 't', "x"}}}},
      {"final line break adds no row", "A\n1\n", {{{"A", 'i', "1"}}}},
      {"empty lines add no rows", "A\n\n1\n\n\n", {{{"A", 'i', "1"}}}},
      {"lone carriage returns", "A\r1\r2", {{{"A", 'i', "1"}}, {{"A", 'i', "2"}}}},
      {"CR LF", "A\r\n1\r\n2\r\n", {{{"A", 'i', "1"}}, {{"A", 'i', "2"}}}},
      {"LF CR", "A\n\r1\n\r2", {{{"A", 'i', "1"}}, {{"A", 'i', "2"}}}},
      {"short and long lines",
       "A,B,C\n1,2\n1,2,3,4",
       {{{"A", 'i', "1"}, {"B", 'i', "2"}}, {{"A", 'i', "1"}, {"B", 'i', "2"}, {"C", 'i', "3"}}}},
      {"header alone", "A,B,C", {}},
      {"header and line break", "A,B,C\n", {}},
      {"empty text", "", {}},
      {"all end quotes go", "A\n\"\"\"x\"\"\"", {{{"A", 't', "x"}}}},
      {"inner quotes stay", "A\n\"a\"\"b\"", {{{"A", 't', "a\"\"b"}}}},
      {"backslashes go", "A\nC:\\dir\\x", {{{"A", 't', "C:dirx"}}}},
      {"later column of the same name wins", "A,A\n1,2", {{{"A", 'i', "2"}}}},
      {"header names are kept as written", "A, B\n1,2", {{{"A", 'i', "1"}, {" B", 'i', "2"}}}},
      {"byte order mark", "\xEF\xBB\xBFID\n1", {{{"ID", 'i', "1"}}}},
  };
  for (const auto& c : cases) ExpectRows(CSVReader::Parse(c.text, "Sheet/Test"), c.rows, c.name);
}

// The pieces a regular expression gives when it splits: the text between matches.
std::vector<std::string> RegexSplit(const std::string& text, const std::regex& re) {
  // Serves as the reference for the hand-written splitters, so it keeps empty pieces: "a,,b" split
  // at commas gives "a", "" and "b".
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it) {
    pieces.push_back(text.substr(start, it->position() - start));
    start = it->position() + it->length();
  }
  // The rest is added even when it is empty. "a," therefore ends in an empty piece, and a text
  // without a match comes back whole.
  pieces.push_back(text.substr(start));
  return pieces;
}

// Every text of up to `maxLength` characters over `alphabet`.
std::vector<std::string> AllTexts(const std::string& alphabet, std::size_t maxLength) {
  // Starts from the empty text and lengthens it by one character per pass. Three characters and a
  // maximum of 7 give 1 + 3 + 9 and so on up to 2187, together 3280 texts. The alphabet needs at
  // least one character, or the length would never grow.
  std::vector<std::string> texts = {""};
  // Texts are added in order of length, so the last one tells how far the list has come.
  for (std::size_t from = 0; texts.back().size() < maxLength;) {
    // The end is fixed before the list grows, so a pass extends the texts of the previous length
    // and not those it is adding.
    std::size_t to = texts.size();
    for (std::size_t i = from; i < to; ++i)
      for (char c : alphabet) texts.push_back(texts[i] + c);
    from = to;
  }
  return texts;
}

// The letter stands for ordinary content beside the comma and the quote, so up to 7 characters
// every mix of balanced and unbalanced quotes is tried.
TEST(CSVReader, SplitsCellsExactlyAsTheSeparatorExpression) {
  const std::regex re(CSVReader::SPLIT_RE);
  for (const auto& line : AllTexts("a,\"", 7)) {
    auto pieces = CSVReader::SplitCells(line);
    ASSERT_EQ(std::vector<std::string>(pieces.begin(), pieces.end()), RegexSplit(line, re)) << line;
  }
}

// With both line break characters in the alphabet, CR LF, LF CR, lone breaks and runs of them all
// occur.
TEST(CSVReader, SplitsLinesExactlyAsTheLineBreakExpression) {
  const std::regex re(CSVReader::LINE_SPLIT_RE);
  for (const auto& text : AllTexts("a\r\n", 7)) {
    auto lines = CSVReader::SplitLines(text);
    ASSERT_EQ(std::vector<std::string>(lines.begin(), lines.end()), RegexSplit(text, re));
  }
}

TEST(CSVReader, OddQuoteLineSplitsByTheQuotesThatFollow) {
  // The one quote lies after the first comma only, so only the second comma
  // separates; reading quotes left to right would split at the first instead.
  auto rows = CSVReader::Parse("A,B,C\nx,\"y,z", "Sheet/Test");
  // The quote stays because it is inside its cell, not at an end. Two cells come out, so the row
  // has no column C.
  ExpectRows(rows, {{{"A", 't', "x,\"y"}, {"B", 't', "z"}}}, "odd quotes");
}

// Lines this long would strain a splitter that recurses per character or rescans the rest at each
// comma.
TEST(CSVReader, ReadsLongLines) {
  std::string quoted(70000, 'x');
  // Puts 10000 commas inside the quotes, at positions 1, 8, 15 and so on; none of them may
  // separate.
  for (std::size_t i = 1; i < quoted.size(); i += 7) quoted[i] = ',';
  auto rows = CSVReader::Parse("A,B,C\n1,\"" + quoted + "\",3", "Sheet/Test");
  ExpectRows(rows, {{{"A", 'i', "1"}, {"B", 't', quoted}, {"C", 'i', "3"}}}, "one long cell");

  std::string manyCells = "1";
  for (int i = 1; i < 35000; ++i) manyCells += ",2";
  // One cell "1" and 34999 cells "2". The parsed row below keeps two of them, as the header names
  // two columns.
  EXPECT_EQ(CSVReader::SplitCells(manyCells).size(), 35000u);
  ExpectRows(CSVReader::Parse("A,B\n" + manyCells, "Sheet/Test"), {{{"A", 'i', "1"}, {"B", 'i', "2"}}}, "many cells");
}

TEST(CSVReader, ReadsAResourceAndNumbersItsLines) {
  engine::Resources::SetRoot(TOWERPOP_TEST_FIXTURES "/assets");
  auto rows = CSVReader::Read("Sheet/Sheet_ReaderSample");
  ExpectRows(rows,
             {{{"ID", 'i', "1"}, {"NAME", 't', "a,b"}, {"VAL", 'f', "2.5"}},
              {{"ID", 'i', "2"}, {"NAME", 't', "say \"\"hi\"\"\ntwice"}, {"VAL", 't', "'100"}}},
             "sample");
  // Needed before the indexing below, since a failure inside ExpectRows does not end this test.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].line(), 2);
  EXPECT_EQ(rows[1].line(), 4);
  EXPECT_EQ(rows[1].file(), "Sheet/Sheet_ReaderSample");
}

TEST(CSVReader, MissingSheetIsAnAssetError) {
  engine::Resources::SetRoot(TOWERPOP_TEST_FIXTURES "/assets");
  try {
    CSVReader::Read("Sheet/Sheet_Nowhere");
    // Reached when nothing was thrown. The handler then requires the sheet's name in the message.
    FAIL() << "no error";
  } catch (const engine::AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("Sheet/Sheet_Nowhere"), std::string::npos);
  }
}

}  // namespace
