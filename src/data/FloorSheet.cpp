/*
 * Reads a floor row's price factor and yield formula, and checks rows by running those numbers
 * through the stored levels. CheckRow reads each cell through Checked, which turns an exception
 * into a message and an empty result, so one bad cell does not hide the next. Checks that combine
 * two cells run only when both could be read.
 */
#include "data/FloorSheet.h"

#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <stdexcept>

#include "engine/io/AssetError.h"
#include "platform/ExpressionError.h"

namespace {

constexpr int levelCount = 502;  // stored levels 0..501

bool FitsInt64(const BigInteger& value) {
  return value >= BigInteger(std::to_string(std::numeric_limits<std::int64_t>::min())) &&
         value <= BigInteger(std::to_string(std::numeric_limits<std::int64_t>::max()));
}

// Runs one cell's check; whatever it throws becomes that cell's one message.
template <class F>
auto Checked(std::vector<std::string>& problems, F check) -> std::optional<decltype(check())> {
  try {
    return check();
  } catch (const std::exception& e) {
    problems.push_back(e.what());
    return std::nullopt;
  }
}

// Walks the price up from the base, which is the price at stored level 1, testing each level
// before scaling to the next. Truncation happens at every step, so a single power of the factor
// would give other numbers: with 104 over 100, a price of 100 goes to 104 and then 108, while 10
// stays at 10.
bool CheckPrices(const SheetRow& row, BigInteger price, const DecimalScale& scale) {
  for (int level = 1; level < levelCount; ++level) {
    if (price < 0)
      throw engine::AssetError(row.Where(FloorSheet::BaseCost) + ": the price at stored level " +
                               std::to_string(level) + " is below 0");
    price = scale.Apply(price);
  }
  return true;
}

bool CheckYield(const SheetRow& row, const Expression& yield, const BigInteger& base) {
  for (int level = 0; level < levelCount; ++level) {
    BigInteger value;
    try {
      // The values follow the order of the names given to Parse in Yield: L is the level, B the
      // base.
      value = yield.Evaluate({BigInteger(level), base});
    } catch (const ExpressionError& e) {
      // The first failing level ends the check, so a broken formula gives one message rather than
      // one per level.
      throw engine::AssetError(std::string(e.what()) + " at stored level " + std::to_string(level));
    }
    if (value < 0)
      throw engine::AssetError(row.Where(FloorSheet::GainExp) + ": the yield at stored level " + std::to_string(level) +
                               " is below 0");
  }
  return true;
}

// The scale can be too large by itself: 19 digits after the point make it about 10^19, above the
// 64-bit limit of about 9.22 × 10^18.
DecimalScale FittingMultiplier(const SheetRow& row) {
  DecimalScale scale = FloorSheet::Multiplier(row);
  if (!FitsInt64(scale.factor) || !FitsInt64(scale.scale))
    throw engine::AssetError(row.Where(FloorSheet::LvUpMultipiler) + ": factor " + ToDecimalText(scale.factor) +
                             " over " + ToDecimalText(scale.scale) + " does not fit in 64 bits");
  return scale;
}

void CheckRow(const SheetRow& row, std::vector<std::string>& problems) {
  auto base = Checked(problems, [&] { return row.ToWholeNumber(FloorSheet::BaseCost); });
  auto scale = Checked(problems, [&] { return FittingMultiplier(row); });
  // This asks whether both cells were read, not whether they are nonzero; a base of 0 is still
  // checked.
  if (base && scale) Checked(problems, [&] { return CheckPrices(row, *base, *scale); });
  Checked(problems, [&] {
    if (row.ToInt(FloorSheet::Timer) < 1)
      throw engine::AssetError(row.Where(FloorSheet::Timer) + ": a cycle is at least 1 second");
    // Checked wraps the result in an optional, which cannot hold void, so a check with nothing to
    // hand back returns true.
    return true;
  });
  auto gainBase = Checked(problems, [&] { return row.ToWholeNumber(FloorSheet::GainBase); });
  auto yield = Checked(problems, [&] { return FloorSheet::Yield(row); });
  if (gainBase && yield) Checked(problems, [&] { return CheckYield(row, *yield, *gainBase); });
  Checked(problems, [&] {
    if (row.ToWholeNumber(FloorSheet::BlockMultiplier) < 0)
      throw engine::AssetError(row.Where(FloorSheet::BlockMultiplier) + ": below 0");
    return true;
  });
}

}  // namespace

DecimalScale FloorSheet::Multiplier(const SheetRow& row) {
  try {
    return DecimalScale::FromText(row.ToText(LvUpMultipiler));
  } catch (const std::invalid_argument& e) {
    // FromText knows only the text, so the cell's place is added here.
    throw engine::AssetError(row.Where(LvUpMultipiler) + ": " + e.what());
  }
}

Expression FloorSheet::Yield(const SheetRow& row) {
  try {
    return Expression::Parse(row.ToText(GainExp), {"L", "B"}, row.Where(GainExp));
  } catch (const ExpressionError& e) {
    throw engine::AssetError(e.what());
  }
}

// Too few rows is one more message, not a stop: the rows present are still checked, including
// those beyond the needed count.
void FloorSheet::Validate(const std::vector<SheetRow>& rows, std::vector<std::string>& problems) {
  if (rows.size() < floors)
    problems.push_back(std::string(file) + ": " + std::to_string(floors) + " floor rows needed, found " +
                       std::to_string(rows.size()));
  for (const SheetRow& row : rows) CheckRow(row, problems);
}
