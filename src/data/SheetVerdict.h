#pragma once
#include <string>
#include <vector>

// The start-up sheet check's verdict, computed once at build time: the build runs
// the full check (GlobalData::ValidateSheets) and, when the shipped sheets pass,
// writes their digest into the build's own asset tree (never the player's data
// folder). A start whose sheets have exactly that digest may skip the check; any
// other start (a changed sheet, a build without the verdict, a cross-compiled one
// that cannot run its own binary) checks in full and does not start on a defect.
class SheetVerdict {
 public:
  static constexpr const char* path = "Sheet/SheetVerdict";  // a .txt resource

  // The digest of every sheet's file name and bytes, in the check's order.
  static std::string Digest();
  // True when the verdict found among the assets names the sheets as they are.
  static bool Vouches();
  // Runs the full check; writes the verdict to `file` when the sheets pass and
  // removes it when they do not. Returns the defects.
  static std::vector<std::string> Write(const std::string& file);
};
