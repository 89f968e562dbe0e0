#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/SheetRow.h"

// Reads the game's comma-separated sheets (text resources such as
// "Sheet/Sheet_Floor") into rows of typed cells. The dialect is the sheets' own:
// see docs/sheets.md.
class CSVReader {
 public:
  // A comma followed by an even number of double quotes up to the end of the
  // line. SplitCells computes exactly this in one pass: a regex engine that
  // backtracks per character overflows its stack on long lines.
  static constexpr const char* SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
  static constexpr const char* LINE_SPLIT_RE = "\r\n|\n\r|\n|\r";
  static constexpr std::string_view TRIM_CHARS = "\"";

  // Throws engine::AssetError when the resource does not exist or cannot be read.
  static std::vector<SheetRow> Read(const std::string& file);
  // `file` only names the sheet in the rows, for messages.
  static std::vector<SheetRow> Parse(std::string_view text, const std::string& file);

  static std::vector<std::string_view> SplitLines(std::string_view text);
  static std::vector<std::string_view> SplitCells(std::string_view line);
};
