/*
 * Turns the floor sheet into columns indexed by zero-based floor number and derives upgrade prices
 * and payouts from them. The first request for a column, price or gain makes tables() read the
 * sheet, and later ones reuse that copy. NextCost and Gain keep their results in the same cache,
 * so a level is worked out once per floor.
 */
#include <algorithm>
#include <stdexcept>

#include "data/CSVReader.h"
#include "data/FloorSheet.h"
#include "data/GlobalData.h"
#include "engine/io/AssetError.h"

std::optional<GlobalData::FloorCommonData::Tables> GlobalData::FloorCommonData::tables_;

GlobalData::FloorCommonData::Tables& GlobalData::FloorCommonData::tables() {
  if (tables_) return *tables_;
  // Filled as a local and moved into tables_ at the end: an exception part-way leaves the cache
  // empty, and the next call starts again.
  Tables t;
  t.rows = CSVReader::Read(FloorSheet::file);
  for (const SheetRow& row : t.rows) {
    t.costDefault.push_back(row.ToWholeNumberText(FloorSheet::BaseCost));
    t.base.push_back(row.ToWholeNumber(FloorSheet::BaseCost));
    t.scales.push_back(FloorSheet::Multiplier(row));
    t.multipliers.emplace_back(t.scales.back().multiplier, t.scales.back().scale.get_si());
    t.gainTime.push_back(row.ToInt(FloorSheet::Timer));
    t.gainBase.push_back(row.ToWholeNumber(FloorSheet::GainBase));
    t.gainExpText.push_back(row.ToText(FloorSheet::GainExp));
    t.gainExp.push_back(FloorSheet::Yield(row));
    t.blockMultipliers.push_back(row.ToWholeNumber(FloorSheet::BlockMultiplier));
  }
  // One price list and one gain map per floor, because NextCost and Gain index both by floor
  // without a size check of their own.
  t.prices.resize(t.rows.size());
  t.gains.resize(t.rows.size());
  tables_ = std::move(t);
  return *tables_;
}

GlobalData::FloorCommonData::Tables& GlobalData::FloorCommonData::TablesFor(int no) {
  Tables& t = tables();
  // The index counts from 0 and the message from 1, so no = 6 is reported as floor 7.
  if (no < 0 || static_cast<std::size_t>(no) >= t.rows.size())
    throw engine::AssetError(std::string(FloorSheet::file) + ": no row for floor " + std::to_string(no + 1));
  return t;
}

const std::vector<SheetRow>& GlobalData::FloorCommonData::datas() { return tables().rows; }
const std::vector<std::string>& GlobalData::FloorCommonData::floor_cost_default() { return tables().costDefault; }
const std::vector<std::pair<float, std::int64_t>>& GlobalData::FloorCommonData::floor_cost_multipiler() {
  return tables().multipliers;
}
const std::vector<int>& GlobalData::FloorCommonData::floor_cost_gain_time() { return tables().gainTime; }
const std::vector<BigInteger>& GlobalData::FloorCommonData::floor_cost_gain_cost_base() { return tables().gainBase; }
const std::vector<std::string>& GlobalData::FloorCommonData::floor_cost_gain_exp() { return tables().gainExpText; }
const std::vector<BigInteger>& GlobalData::FloorCommonData::floor_block_cost_multipiler() {
  return tables().blockMultipliers;
}

const BigInteger& GlobalData::FloorCommonData::NextCost(int no, int level) {
  Tables& t = TablesFor(no);
  std::vector<BigInteger>& prices = t.prices[no];
  // Stored levels 0 and 1 both cost the base price: the level-up repeats L - 1 times.
  std::size_t index = static_cast<std::size_t>(std::max(level, 1) - 1);
  // A price comes from the one before it, so the list has to grow in order: level 4 gives index 3,
  // the base price scaled three times. Growing may move the list, so a returned reference holds
  // only until a higher level of the same floor is asked for.
  if (prices.empty()) prices.push_back(t.base[no]);
  while (prices.size() <= index) prices.push_back(t.scales[no].Apply(prices.back()));
  return prices[index];
}

const BigInteger& GlobalData::FloorCommonData::Gain(int no, int level) {
  Tables& t = TablesFor(no);
  auto known = t.gains[no].find(level);
  if (known != t.gains[no].end()) return known->second;
  // The formula takes its arguments by position, the level first and the floor's gain base second.
  return t.gains[no].emplace(level, t.gainExp[no].Evaluate({BigInteger(level), t.gainBase[no]})).first->second;
}
