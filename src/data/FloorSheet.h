#pragma once
#include <string>
#include <vector>

#include "data/DecimalScale.h"
#include "data/SheetRow.h"
#include "platform/Expression.h"

// The floor sheet's columns and what each cell must hold, shared by the tables
// that read it and the start-up check that reports every defect at once.
class FloorSheet {
 public:
  static constexpr const char* file = "Sheet/Sheet_Floor";
  static constexpr const char* BaseCost = "BaseCost";
  static constexpr const char* LvUpMultipiler = "LvUpMultipiler";
  static constexpr const char* Timer = "Timer(seconds)";
  static constexpr const char* GainBase = "GainGold_Base";
  static constexpr const char* GainExp = "GainGold_Exp";
  static constexpr const char* BlockMultiplier = "BlockMultipiler";
  static constexpr int floors = 6;

  // These throw engine::AssetError naming the cell.
  static DecimalScale Multiplier(const SheetRow& row);
  static Expression Yield(const SheetRow& row);

  // Appends one message per defect of the sheet's rows.
  static void Validate(const std::vector<SheetRow>& rows, std::vector<std::string>& problems);
};
