#pragma once
#include <string>

#include "data/GlobalData.h"
#include "engine/core/DateTime.h"
#include "support/Harness.h"
#include "tower/Floor_Addon.h"

namespace testing_support {

// The real main screen over a small floor sheet of round numbers
// (tests/fixtures/tower): floor n > 1 pays 10^(n-1) gold per cycle and stored
// level, its next level costs 10^n doubled per level; cycles of 1, 4, 10, 20, 30
// and 60 seconds; floor 1's block prices are multiplied by the tower's height.
// The first income skill multiplies payouts by 1.5.
class TowerScene {
 public:
  TowerScene();
  ~TowerScene();

  // Writes the tower's height, loads "Main" and runs its first frame.
  void Open(int built);
  // Stops the idle clock (a lost focus without its event), so gauges move only
  // when a test moves them.
  void StopClock();
  // The time the app last ran, `seconds` before the wall clock's now.
  static void AwayFor(double seconds);

  Floor_Addon* floor(int n) const;
  static GlobalData::DataTable::FloorInfo& record(int n);
  static BigInteger coin();
  bool offlinePopupOpen() const;
  int sounds() { return h.backend().headlessAudio().playCount(); }

 private:
  struct Tables {
    Tables();
    ~Tables();
  } tables_;

 public:
  Harness h;
};

}  // namespace testing_support
