#include <algorithm>

#include "data/GlobalData.h"
#include "engine/io/PlayerPrefs.h"

engine::Event<int, int> GlobalData::DataTable::OnFloorLevelChange;

const std::array<const char*, 6> GlobalData::DataTable::FloorInfo::FloorLevelName = {
    "FloorLv001", "FloorLv002", "FloorLv003", "FloorLv004", "FloorLv005", "FloorLv006"};

int GlobalData::DataTable::FloorInfo::floor_level() const {
  return std::clamp(engine::PlayerPrefs::GetInt(FloorLevelName[floor_no], 1), 0, 501);
}

void GlobalData::DataTable::FloorInfo::floor_level(int value) {
  engine::PlayerPrefs::SetInt(FloorLevelName[floor_no], std::clamp(value, 0, 501));
  if (!OnFloorLevelChange.empty()) OnFloorLevelChange.Raise(floor_no, floor_level());
}

void GlobalData::DataTable::FloorInfo::floor_gauge(float value) {
  _floor_gauge = value;
  if (!OnFloorGaugeChange.empty()) OnFloorGaugeChange.Raise();
}
