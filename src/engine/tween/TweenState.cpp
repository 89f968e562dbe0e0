/*
 * Runs a tween's clock: Advance spends a time step on the current loop, carries the rest into the
 * next ones and hands the points it reaches to the subclass's Render. Rendering and callbacks can
 * run code that rewinds, completes or kills this same tween, so those calls bump jumps_; a step
 * already under way compares its saved copy and stops when the two differ. Pause leaves the count
 * alone, so a step that is paused from a callback still runs to its end. Finish closes the last
 * loop: events first, then waiting routines, then the auto-kill.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// A tween looping faster than the frame may not stall it: past this many passes in
// one step the rest of the step's time is dropped.
constexpr int kMaxLoopsPerStep = 1000;

const char* EventName(TweenState::Event event) {
  switch (event) {
    case TweenState::Event::Play:
      return "on-play";
    case TweenState::Event::Rewind:
      return "on-rewind";
    case TweenState::Event::Update:
      return "on-update";
    case TweenState::Event::StepComplete:
      return "on-step-complete";
    case TweenState::Event::Complete:
      return "on-complete";
  }
  return "callback";
}
}  // namespace

const TweenState::Callback& TweenState::Callbacks::Get(Event event) const {
  switch (event) {
    case Event::Play:
      return play;
    case Event::Rewind:
      return rewind;
    case Event::Update:
      return update;
    case Event::StepComplete:
      return stepComplete;
    case Event::Complete:
      break;
  }
  return complete;
}

// One empty set shared by the tweens without callbacks, so callbacks_ is never null and needs no
// check before use.
const std::shared_ptr<const TweenState::Callbacks>& TweenState::NoCallbacks() {
  static const auto none = std::make_shared<const Callbacks>();
  return none;
}

TweenState::TweenState(Ref<Object> owner, double duration, Ease ease)
    : owner_(std::move(owner)), duration_(duration < kEpsilon ? 0 : duration), ease_(ease), callbacks_(NoCallbacks()) {}

TweenState::~TweenState() = default;

// --- settings ----------------------------------------------------------------

void TweenState::SetLoops(int loops, LoopType type) {
  // The loop index and yoyo direction already shown depend on these settings, so changing them
  // later would make the value jump.
  if (rendered_ || nested_) {
    Log::Warning(OwnerPath(), ": a tween's loops are set before it runs or joins a sequence");
    return;
  }
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = type;
}

void TweenState::SetCallback(Event event, Callback callback) {
  // The set may be the shared empty one, or one that Fire is running from, so the change goes into
  // a copy.
  auto next = std::make_shared<Callbacks>(*callbacks_);
  switch (event) {
    case Event::Play:
      next->play = std::move(callback);
      break;
    case Event::Rewind:
      next->rewind = std::move(callback);
      break;
    case Event::Update:
      next->update = std::move(callback);
      break;
    case Event::StepComplete:
      next->stepComplete = std::move(callback);
      break;
    case Event::Complete:
      next->complete = std::move(callback);
      break;
  }
  callbacks_ = std::move(next);
}

void TweenState::SetDuration(double duration) { duration_ = duration < kEpsilon ? 0 : duration; }

// A zero-length tween counts as one loop whatever was set, so it gives 0, never infinity; 0.5 s in
// 3 loops gives 1.5.
double TweenState::fullDuration() const {
  if (endless()) return std::numeric_limits<double>::infinity();
  return duration_ * LoopCount();
}

// --- control -----------------------------------------------------------------

bool TweenState::CanControl(const char* what) const {
  if (nested_) {
    Log::Warning(OwnerPath(), ": ", what, " does nothing on a tween inside a sequence; control the sequence");
    return false;
  }
  return !killed_;
}

void TweenState::Play() {
  if (CanControl("Play") && !complete_) playing_ = true;
}

void TweenState::Pause() {
  if (CanControl("Pause")) playing_ = false;
}

void TweenState::Rewind() {
  if (!CanControl("Rewind")) return;
  // The stamp is taken after this call's own bump, so Fire reports only moves made later, by the
  // callback itself.
  const unsigned s = ++jumps_;
  JumpTo(0);
  begun_ = false;
  playing_ = false;
  Fire(Event::Rewind, s);
}

void TweenState::Restart() {
  if (!CanControl("Restart")) return;
  Rewind();
  // Rewind leaves the tween paused, and its callback or a lost owner may have killed it, which
  // must stay final.
  if (!killed_) playing_ = true;
}

void TweenState::Complete() {
  if (!CanControl("Complete") || complete_ || endless()) return;
  const unsigned s = ++jumps_;
  // Goes to the end of the last loop, not to the end value: a yoyo tween of 2 loops finishes at
  // ratio 0, back at its start.
  loop_ = LoopCount() - 1;
  position_ = duration_;
  complete_ = true;
  RenderAt(true, true, false);
  if (s == jumps_) Finish(false, true, s);
}

void TweenState::Kill() {
  if (CanControl("Kill")) MarkKilled();
}

void TweenState::MarkKilled() {
  // Finish may already have woken the waiters, and OnKilled may lead back here; the flag makes a
  // second call do nothing.
  if (killed_) return;
  killed_ = true;
  playing_ = false;
  ++jumps_;
  OnKilled();
  WakeWaiters();
}

void TweenState::Release() {
  killed_ = true;
  playing_ = false;
  ++jumps_;
  waiters_.clear();
  callbacks_ = NoCallbacks();
}

// --- the clock ---------------------------------------------------------------

void TweenState::Advance(double dt, bool events) {
  if (killed_ || complete_) return;
  const unsigned s = jumps_;
  if (!begun_) {
    begun_ = true;
    if (events && !Fire(Event::Play, s)) return;
  }
  // AdvanceTo gives a negative step when its target lies behind the clock; time then stands still
  // instead of running back.
  double remaining = std::max(0.0, dt);
  for (int passes = 1;; ++passes) {
    const double left = duration_ - position_;
    if (remaining + kEpsilon < left) {
      position_ += remaining;
      RenderAt(false, true, events);
      if (s == jumps_ && events) Fire(Event::Update, s);
      return;
    }
    // With 0.1 s left of a 0.5 s loop, a step of 0.25 carries 0.15 into the next one. The clamp
    // covers a loop end reached up to kEpsilon early.
    remaining = std::max(0.0, remaining - left);
    position_ = duration_;
    const bool last = !endless() && loop_ + 1 >= LoopCount();
    complete_ = last;
    RenderAt(true, true, events);
    if (s != jumps_) return;
    if (last) {
      Finish(events, events, s);
      return;
    }
    if (events && !Fire(Event::StepComplete, s)) return;
    ++loop_;
    position_ = 0;
    // A restarting loop must show its start again. A yoyo loop begins at the ratio where the last
    // one ended, so it needs no extra write.
    if (loopType_ == LoopType::Restart) {
      RenderAt(false, false, false);
      if (s != jumps_) return;
    }
    if (passes >= kMaxLoopsPerStep) remaining = 0;
  }
}

void TweenState::JumpTo(double target) {
  // With 3 loops of 2 s, target 5 gives loop 2 at 1 s, and 6 gives the end of loop 2, not a loop
  // 3. Zero length is left out, or a rewind to 0 would count as complete.
  if (duration_ > 0 && !endless() && target >= fullDuration() - kEpsilon) {
    loop_ = LoopCount() - 1;
    position_ = duration_;
    complete_ = true;
    if (rendered_) RenderAt(true, false, false);
    return;
  }
  target = std::max(0.0, target);
  loop_ = duration_ > 0 ? static_cast<int>(target / duration_) : 0;
  position_ = std::min(duration_, target - loop_ * duration_);
  complete_ = false;
  if (target <= 0) begun_ = false;
  // Rendering a tween that never ran would make a ValueTween take its start value too early.
  if (rendered_) RenderAt(false, false, false);
}

void TweenState::RenderAt(bool atLoopEnd, bool forward, bool events) {
  double ratio = atLoopEnd ? 1.0 : (duration_ > 0 ? position_ / duration_ : 0.0);
  // Odd loops run backward: a quarter of the way into loop 1 shows ratio 0.75.
  if (loopType_ == LoopType::Yoyo && loop_ % 2 == 1) ratio = 1 - ratio;
  rendered_ = true;
  Render(ratio, forward, events);
}

void TweenState::Finish(bool update, bool complete, unsigned s) {
  if (update && !Fire(Event::Update, s)) return;
  const bool unmoved = !complete || Fire(Event::Complete, s);
  WakeWaiters();
  // A tween its own on-complete rewound or restarted stays alive to play again.
  if (unmoved && autoKill_ && !nested_) MarkKilled();
}

// --- callbacks and waits -----------------------------------------------------

bool TweenState::Fire(Event event, unsigned s) {
  // Checked before each event, since an earlier callback or setter may have destroyed the owner.
  if (!OwnerAlive()) {
    MarkKilled();
    return false;
  }
  const auto keep = callbacks_;  // the callback may replace the set while it runs
  const Callback& callback = keep->Get(event);
  return callback ? Guarded(EventName(event), callback, s) : s == jumps_;
}

// An exception from a callback is logged and the tween plays on; one from Render leaves Advance
// instead, and TweenManager::Step kills the tween.
bool TweenState::Guarded(const char* what, const Callback& callback, unsigned s) {
  try {
    callback();
  } catch (const std::exception& e) {
    Log::Error(OwnerPath(), ": tween ", what, ": ", e.what());
  } catch (...) {
    Log::Error(OwnerPath(), ": tween ", what, ": unknown exception");
  }
  return s == jumps_;
}

void TweenState::WakeWaiters() {
  if (waiters_.empty()) return;
  std::vector<RoutineId> ids;
  // Emptied before waking, so a routine that waits on this tween again joins a new list, not the
  // one being walked.
  ids.swap(waiters_);
  if (!World::HasCurrent()) return;
  RoutineScheduler& routines = World::Current().routines();
  for (RoutineId id : ids) routines.Wake(id);
}

std::string TweenState::OwnerPath() const {
  Object* owner = owner_.get();
  if (auto* c = dynamic_cast<Component*>(owner)) return c->path();
  if (auto* g = dynamic_cast<GameObject*>(owner)) return g->path();
  return owner ? "(tween owner)" : "(destroyed tween owner)";
}

}  // namespace engine
