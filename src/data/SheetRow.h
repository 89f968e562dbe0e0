#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "data/SheetCell.h"
#include "platform/BigInteger.h"

// One data line of a sheet: its cells by column name, and where it came from, so
// that a table builder can name the file, line and column of a bad cell.
class SheetRow {
 public:
  SheetRow(std::string file, int line) : file_(std::move(file)), line_(line) {}

  // A later column of the same name replaces an earlier one.
  void Set(const std::string& column, SheetCell cell) { cells_.insert_or_assign(column, std::move(cell)); }
  bool Has(const std::string& column) const { return cells_.count(column) != 0; }

  // These throw engine::AssetError naming the file, line and column when the line
  // has no such cell or the cell does not convert.
  const SheetCell& Cell(const std::string& column) const;
  std::int32_t ToInt(const std::string& column) const;
  float ToFloat(const std::string& column) const;
  std::string ToText(const std::string& column) const;
  // A whole number that may be written with a leading apostrophe (which keeps a
  // large one text): the cell's text after its first apostrophe, read as plain
  // decimal digits.
  std::string ToWholeNumberText(const std::string& column) const;
  BigInteger ToWholeNumber(const std::string& column) const;

  // "file line N, column "X"": how every message about a cell begins.
  std::string Where(const std::string& column) const;

  const std::map<std::string, SheetCell>& cells() const { return cells_; }
  const std::string& file() const { return file_; }
  int line() const { return line_; }  // from 1, as an editor counts

 private:
  std::string file_;
  int line_;
  std::map<std::string, SheetCell> cells_;
};
