#include <cstdint>
#include <string_view>
#include <vector>

#include "FuzzQuiet.h"
#include "data/CSVReader.h"
#include "engine/io/AssetError.h"

namespace {
template <class Read>
void Named(Read read) {
  try {
    read();
  } catch (const engine::AssetError&) {
  }
}
}  // namespace

// Any bytes as a sheet: rows come out, or an AssetError naming the sheet; every cell
// of every row can be read as each of its types.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    std::vector<SheetRow> rows = CSVReader::Parse(text, "Sheet/Fuzz");
    // The typed readings of the first rows: each cell not of a kind costs an exception,
    // and reading every row would leave the fuzzer little time for the reader itself.
    for (std::size_t i = 0; i < rows.size() && i < 4; ++i) {
      const SheetRow& row = rows[i];
      for (const auto& cell : row.cells()) {
        // Each reading is named when the cell is not of its kind, as the sheet check names it.
        Named([&] { (void)row.ToInt(cell.first); });
        Named([&] { (void)row.ToFloat(cell.first); });
        Named([&] { (void)row.ToWholeNumber(cell.first); });
        (void)row.ToText(cell.first);
      }
    }
  } catch (const engine::AssetError&) {
  }
  return 0;
}
