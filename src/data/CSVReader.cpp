/*
 * Turns a sheet's text into typed rows. Read loads the text asset and passes its text to Parse,
 * which drops a leading byte order mark, splits the text into lines and the lines into cells, and
 * files each cell under the header name at the same position. Both splitters return views into the
 * caller's text, so that text must outlive the pieces; characters are copied only when a cell is
 * unquoted and stored.
 */
#include "data/CSVReader.h"

#include "data/SheetNumber.h"
#include "engine/io/AssetError.h"
#include "engine/io/Resources.h"
#include "engine/io/TextAsset.h"

namespace {

constexpr std::string_view utf8Bom = "\xEF\xBB\xBF";

// One pass into a new string: replacing in place would be quadratic on a long
// cell full of escapes.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text.substr(i, from.size()) == from) {
      out.append(to);
      i += from.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

// Strips the run of quotes at each end, then drops every backslash, and only then looks for
// "<br>", so a backslash inside the tag does not hide it. A piece made of quotes alone gives empty
// text.
std::string Unquoted(std::string_view piece) {
  auto first = piece.find_first_not_of(CSVReader::TRIM_CHARS);
  if (first == std::string_view::npos) return {};
  auto last = piece.find_last_not_of(CSVReader::TRIM_CHARS);
  std::string out;
  for (char c : piece.substr(first, last - first + 1))
    if (c != '\\') out += c;
  return ReplaceAll(out, "<br>", "\n");
}

// The numeric readings come first, whole before fractional, and "<c>" becomes a comma only in what
// remains text, so the number readers never see that comma.
SheetCell Typed(std::string_view piece) {
  std::string t = Unquoted(piece);
  if (auto i = SheetNumber::ReadInt(t)) return SheetCell(*i);
  if (auto f = SheetNumber::ReadFloat(t)) return SheetCell(*f);
  return SheetCell(ReplaceAll(t, "<c>", ","));
}

}  // namespace

std::vector<SheetRow> CSVReader::Read(const std::string& file) {
  auto asset = engine::Resources::Load<engine::TextAsset>(file);
  if (!asset) throw engine::AssetError(file + ": sheet not found");
  return Parse(asset->text, file);
}

std::vector<SheetRow> CSVReader::Parse(std::string_view text, const std::string& file) {
  if (text.substr(0, utf8Bom.size()) == utf8Bom) text.remove_prefix(utf8Bom.size());
  auto lines = SplitLines(text);
  std::vector<SheetRow> rows;
  if (lines.size() <= 1) return rows;
  auto header = SplitCells(lines[0]);
  for (std::size_t n = 1; n < lines.size(); ++n) {
    auto pieces = SplitCells(lines[n]);
    // Blank lines and rows whose first cell is empty are skipped. The test is on the raw piece, so
    // a first cell written as two quotes still counts as filled.
    if (pieces.empty() || pieces[0].empty()) continue;
    SheetRow row(file, static_cast<int>(n + 1));
    // A short row leaves its last columns unset, and cells beyond the header are ignored.
    for (std::size_t j = 0; j < header.size() && j < pieces.size(); ++j)
      row.Set(std::string(header[j]), Typed(pieces[j]));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::string_view> CSVReader::SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size();) {
    char c = text[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    lines.push_back(text.substr(start, i - start));
    // "\r\n" and "\n\r" are one break each; any other CR or LF is one on its own.
    bool pair = i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c;
    i += pair ? 2 : 1;
    start = i;
  }
  lines.push_back(text.substr(start));
  return lines;
}

std::vector<std::string_view> CSVReader::SplitCells(std::string_view line) {
  // Counts the quotes still ahead; an odd count at a comma means it lies inside quotes. In
  // a,"b,c",d the commas see 2, 1 and 0 quotes ahead, so the first and third split.
  std::size_t quotesAfter = 0;
  for (char c : line) quotesAfter += c == '"';
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') --quotesAfter;
    if (line[i] != ',' || quotesAfter % 2 != 0) continue;
    pieces.push_back(line.substr(start, i - start));
    start = i + 1;
  }
  pieces.push_back(line.substr(start));
  return pieces;
}
