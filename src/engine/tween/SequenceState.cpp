/*
 * Plays a sorted timeline by moving at_ to the position Render works out and bringing child tweens
 * to their local times. Building comes first: CanEdit refuses changes once the sequence has run,
 * been nested or been killed. Callbacks and child tweens can act on the sequence while it plays,
 * so both play loops compare stamp() with the value taken at the start and, if it differs, return
 * without touching at_ or fresh_.
 */
#include "engine/tween/SequenceState.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

SequenceState::SequenceState(Ref<Object> owner) : TweenState(std::move(owner), 0, Ease::Linear) {}

// --- building ----------------------------------------------------------------

bool SequenceState::CanEdit(const char* what) const {
  if (!IsActive()) {
    Log::Warning(OwnerPath(), ": ", what, " on a killed sequence does nothing");
    return false;
  }
  if (hasRun() || nested()) {
    Log::Warning(OwnerPath(), ": ", what, ": a sequence is built before it runs or joins another one");
    return false;
  }
  return true;
}

void SequenceState::Add(Item item) {
  // upper_bound lands after items with an equal start, which is what keeps ties in order of
  // adding.
  auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                             [](double start, const Item& i) { return start < i.start; });
  items_.insert(at, std::move(item));
}

bool SequenceState::Insert(double at, const std::shared_ptr<TweenState>& tween, const char* what) {
  if (!CanEdit(what)) return false;
  if (!tween || tween.get() == this || tween->nested() || !tween->IsActive() || tween->hasRun()) {
    Log::Error(OwnerPath(), ": ", what, ": a tween joins one sequence, before it has run");
    return false;
  }
  // Must precede the use of fullDuration() below, since a tween without end has no finite length
  // to add.
  if (tween->endless()) {
    Log::Warning(OwnerPath(), ": ", what, ": a tween looping without end plays once inside a sequence");
    tween->SetLoops(1, LoopType::Restart);
  }
  tween->MarkNested();
  at = std::max(0.0, at);
  Add({at, tween, {}});
  lastInsert_ = at;
  // Inserting a tween with a fullDuration() of 1 at 0.5 into an empty sequence makes the duration
  // 1.5, and a Join after it also starts at 0.5.
  SetDuration(std::max(duration(), at + tween->fullDuration()));
  return true;
}

bool SequenceState::AppendInterval(double seconds) {
  if (!CanEdit("AppendInterval")) return false;
  // An interval adds no item; it moves the end out and records its own start for a following Join.
  lastInsert_ = duration();
  SetDuration(duration() + std::max(0.0, seconds));
  return true;
}

bool SequenceState::InsertCallback(double at, Callback callback) {
  if (!CanEdit("InsertCallback")) return false;
  at = std::max(0.0, at);
  Add({at, nullptr, std::move(callback)});
  lastInsert_ = at;
  SetDuration(std::max(duration(), at));
  return true;
}

// --- playing -----------------------------------------------------------------

void SequenceState::Render(double ratio, bool forward, bool events) {
  const unsigned s = stamp();
  const double to =
      ease() == Ease::Linear ? duration() * ratio : duration() * EvaluateEase(ease(), static_cast<float>(ratio));
  // The position decides the direction, not just the pass: an overshooting ease can move the
  // timeline back during a forward pass. When the position is unchanged, the pass's direction
  // decides.
  if (forward ? to >= at_ : to > at_) PlayForward(to, events, s);
  else PlayBackward(to, s);
}

void SequenceState::PlayForward(double to, bool events, unsigned s) {
  const double from = at_;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    if (item.start > to) break;
    if (!item.tween) {
      // Callbacks fire over the span after `from` up to and including `to`, so one at 2 s does not
      // fire again on the next step. fresh_ adds `from` itself, which lets a callback at 0 fire.
      const bool due = item.start > from || (fresh_ && item.start >= from);
      if (!due || !events || !item.callback) continue;
      if (!OwnerAlive()) {
        MarkKilled();
        return;
      }
      if (!Guarded("callback", item.callback, s)) return;
      continue;
    }
    TweenState& tween = *item.tween;
    const double end = item.start + tween.fullDuration();
    // A tween ending exactly at `from` was finished by the step that arrived there, unless fresh_
    // says that position is still to be played.
    if (!tween.IsActive() || end < from || (end == from && !fresh_)) continue;
    if (!tween.OwnerAlive()) {
      tween.MarkKilled();
      continue;
    }
    tween.AdvanceTo(to - item.start, events);
    if (s != stamp()) return;
  }
  at_ = to;
  fresh_ = false;
}

void SequenceState::PlayBackward(double to, unsigned s) {
  // Latest first, so where two tweens move the same value the earlier one writes last and its
  // start value stands.
  for (std::size_t i = items_.size(); i-- > 0;) {
    const Item& item = items_[i];
    if (!item.tween || !item.tween->IsActive() || !item.tween->hasRun()) continue;
    TweenState& tween = *item.tween;
    const double end = item.start + tween.fullDuration();
    // What ended before `to` keeps its end; what already rests at its start stays.
    if (end < to || (end == to && end > item.start)) continue;
    const double local = std::max(0.0, to - item.start);
    if (local == 0 && tween.elapsed() <= 0 && !tween.IsComplete()) continue;
    if (!tween.OwnerAlive()) {
      tween.MarkKilled();
      continue;
    }
    tween.JumpTo(local);
    if (s != stamp()) return;
  }
  at_ = to;
  // Playing forward again must redo what starts exactly here, such as a callback at 0 after a
  // rewind.
  fresh_ = true;
}

void SequenceState::OnKilled() {
  for (const Item& item : items_)
    if (item.tween) item.tween->MarkKilled();
}

void SequenceState::Release() {
  TweenState::Release();
  for (const Item& item : items_)
    if (item.tween) item.tween->Release();
  // Also drops the callbacks with whatever they captured.
  items_.clear();
}

}  // namespace engine
