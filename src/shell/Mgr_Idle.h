#pragma once
#include <functional>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "shell/MonoSingleton.h"

// The idle clock. While the app has focus it adds the fixed time step to the gauge
// of every built floor, in whichever scene; it remembers when the app last ran
// (every minute, at focus loss and at quit) and, at start-up and on regaining
// focus, adds the time spent away, at most 20 hours. Focus changes are announced
// to listeners before the away time is added.
class Mgr_Idle : public MonoSingleton<Mgr_Idle> {
 public:
  using OnAppFocusDelegate = std::function<void(bool focus)>;

  static constexpr double kAutoSaveSeconds = 60;
  static constexpr double kMaxAwaySeconds = 72000;
  static constexpr const char* kUpdatedTimeKey = "UpdatedTime";
  static constexpr const char* kAdNPCTimeKey = "AdNPCTime";
  static constexpr double kNoVisitSeconds = 600;

  engine::Event<bool> OnAppFocus;
  bool isFocus = true;

  // The advertising visitor's last visit; when none is stored, ten minutes before
  // the clock was made.
  engine::DateTime AdNPCTimer() const;
  void AdNPCTimer(const engine::DateTime& value);

 protected:
  void OnInitialize() override;
  void OnQuit() override;
  void OnApplicationFocus(bool focus) override;

 private:
  // When the app last ran; now when none is stored (no away time).
  engine::DateTime UpdatedTime() const;
  void UpdatedTime(const engine::DateTime& value);
  void SaveNow();
  void UpdateGauge(float value);
  void CalculateTime();
  engine::Routine Timer();
  engine::Routine AutoSave();

  engine::DateTime noVisitYet_;
};
