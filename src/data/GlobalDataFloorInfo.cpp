/*
 * Gives one floor's view of the game: its level from PlayerPrefs, its gauge from memory, and its
 * costs and payouts from the shared floor tables. Cost and gain are looked up with the stored
 * level at the time of the call, so they follow a level change at once. The setters raise events
 * after storing, and the hourly income sums the payouts of the opened floors.
 */
#include <algorithm>

#include "data/GlobalData.h"
#include "engine/io/PlayerPrefs.h"

engine::Event<int, int> GlobalData::DataTable::OnFloorLevelChange;

const std::array<const char*, 6> GlobalData::DataTable::FloorInfo::FloorLevelName = {
    "FloorLv001", "FloorLv002", "FloorLv003", "FloorLv004", "FloorLv005", "FloorLv006"};

// A floor without a record starts at level 1, while a stored 0 stays 0.
int GlobalData::DataTable::FloorInfo::floor_level() const {
  return std::clamp(engine::PlayerPrefs::GetInt(FloorLevelName[floor_no], 1), 0, 501);
}

void GlobalData::DataTable::FloorInfo::floor_level(int value) {
  engine::PlayerPrefs::SetInt(FloorLevelName[floor_no], std::clamp(value, 0, 501));
  // Listeners get the level read back, not the argument: setting 600 stores and reports 501.
  if (!OnFloorLevelChange.empty()) OnFloorLevelChange.Raise(floor_no, floor_level());
}

void GlobalData::DataTable::FloorInfo::floor_gauge(float value) {
  _floor_gauge = value;
  if (!OnFloorGaugeChange.empty()) OnFloorGaugeChange.Raise();
}

int GlobalData::DataTable::FloorInfo::floor_level_max() const { return FloorCommonData::floor_level_max; }

std::string GlobalData::DataTable::FloorInfo::floor_name() const {
  return LanguageTable::Text(LanguageTable::Offset(LanguageTable::Floor_Name_Head, floor_no));
}

BigInteger GlobalData::DataTable::FloorInfo::floor_cost_default() const {
  return FloorCommonData::TablesFor(floor_no).base[floor_no];  // parsed once, when the table was built
}

std::pair<float, std::int64_t> GlobalData::DataTable::FloorInfo::floor_cost_multipiler() const {
  return FloorCommonData::floor_cost_multipiler().at(floor_no);
}

BigInteger GlobalData::DataTable::FloorInfo::NextCost() const {
  return FloorCommonData::NextCost(floor_no, floor_level());
}

BigInteger GlobalData::DataTable::FloorInfo::floor_cost_gain_base() const {
  return FloorCommonData::floor_cost_gain_cost_base().at(floor_no);
}

BigInteger GlobalData::DataTable::FloorInfo::floor_cost_gain() const {
  return FloorCommonData::Gain(floor_no, floor_level());
}

int GlobalData::DataTable::FloorInfo::floor_cost_gaintimer() const {
  return FloorCommonData::floor_cost_gain_time().at(floor_no);
}

BigInteger GlobalData::UserData::Resources::GainGoldInOneHour() {
  BigInteger total = 0;
  // CurrentFloor() lies in 1..6, so the index stays inside the six floors; a value of 3 sums
  // floors 0, 1 and 2.
  for (int i = 0; i < UserData::CurrentFloor(); ++i) {
    const DataTable::FloorInfo& floor = UserData::FloorData()[i];
    int timer = floor.floor_cost_gaintimer();
    // Whole payouts count: a timer of 7 gives 3600 / 7 = 514, and one above 3600 gives none. The
    // test also keeps a zero timer out of the division.
    if (timer > 0) total += floor.floor_cost_gain() * (3600 / timer);
  }
  return total;
}

void GlobalData::StartRun() {
  // Writes the field directly, so OnFloorGaugeChange is not raised here.
  for (auto& floor : UserData::FloorData()) floor._floor_gauge = 0;
  // The shop's rows hold their descriptions in the language of the run that built them.
  DataTable::shopSkillInfo_.reset();
}
