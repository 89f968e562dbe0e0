#pragma once
#include <optional>
#include <string>
#include <vector>

// The game's data: tables built from the sheets on first use and kept for the run.
class GlobalData {
 public:
  class DataTable {
   public:
    // Entry k names amounts from 1000^k; entry 0 (amounts below 1000) is empty in
    // the shipped sheet. Throws engine::AssetError on a missing or broken sheet.
    static const std::vector<std::string>& NumberSuffix();

   private:
    friend class GlobalData;
    static std::optional<std::vector<std::string>> numberSuffix_;
  };

  // Forgets every table built from a sheet, so that the next use reads the sheets
  // again: for tests and tools that point the resources at another folder.
  static void ForgetTables();
};
