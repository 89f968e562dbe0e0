#include "shell/Mgr_Idle.h"

#include <algorithm>

#include "data/GlobalData.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/routine/WaitForFixedUpdate.h"
#include "engine/routine/WaitForSecondsRealtime.h"

ENGINE_REGISTER_COMPONENT(Mgr_Idle);

using UserData = GlobalData::UserData;

engine::DateTime Mgr_Idle::AdNPCTimer() const { return UserData::ReadTime(kAdNPCTimeKey, noVisitYet_); }

void Mgr_Idle::AdNPCTimer(const engine::DateTime& value) { UserData::WriteTime(kAdNPCTimeKey, value); }

engine::DateTime Mgr_Idle::UpdatedTime() const {
  return UserData::ReadTime(kUpdatedTimeKey, engine::WallClock::Now().WholeSeconds());
}

void Mgr_Idle::UpdatedTime(const engine::DateTime& value) { UserData::WriteTime(kUpdatedTimeKey, value); }

// Without a stored visit, ten minutes before the clock was made, fixed for the
// run: read afresh from each now it would stay exactly ten minutes ago on a clock
// at a whole second, and the visitor of a fresh install would never come.
void Mgr_Idle::OnInitialize() {
  MonoSingleton::OnInitialize();
  noVisitYet_ = engine::WallClock::Now().WholeSeconds().AddSeconds(-kNoVisitSeconds);
  CalculateTime();
  StartCoroutine(Timer());
  StartCoroutine(AutoSave());
}

void Mgr_Idle::OnQuit() {
  SaveNow();
  MonoSingleton::OnQuit();
}

// Listeners hear the change before the away time is added, so the main screen's
// check on regaining focus sees the gauges as they were when focus went; the
// floors then pay the away time at their next gauge changes.
void Mgr_Idle::OnApplicationFocus(bool focus) {
  isFocus = focus;
  OnAppFocus.Raise(focus);
  if (focus) CalculateTime();
  // Saved at once after a return too: until the next autosave the stored time
  // would still be the moment focus went, and a crash meanwhile would pay the
  // same absence again at the next start.
  SaveNow();
}

void Mgr_Idle::SaveNow() { UpdatedTime(engine::WallClock::Now()); }

void Mgr_Idle::UpdateGauge(float value) {
  auto& floors = UserData::FloorData();
  const int built = UserData::CurrentFloor();
  for (int i = 0; i < built; ++i) floors[i].floor_gauge(floors[i].floor_gauge() + value);
}

// A clock set back gives a negative time, which lowers the gauges: production
// resumes once they climb back.
void Mgr_Idle::CalculateTime() {
  double elapsed = engine::WallClock::Now().SecondsSince(UpdatedTime());
  UpdateGauge(static_cast<float>(std::min(elapsed, kMaxAwaySeconds)));
}

engine::Routine Mgr_Idle::Timer() {
  for (;;) {
    if (isFocus) UpdateGauge(engine::Time::fixedDeltaTime());
    co_await engine::WaitForFixedUpdate{};
  }
}

engine::Routine Mgr_Idle::AutoSave() {
  for (;;) {
    if (isFocus) SaveNow();
    co_await engine::WaitForSecondsRealtime(kAutoSaveSeconds);
  }
}
