#pragma once
#include <memory>
#include <vector>

#include "engine/tween/TweenState.h"

namespace engine {

// A timeline of tweens and callbacks, kept in order of start time (ties in the
// order they were added). Moving forward, it brings every tween it reaches to its
// own time and fires the callbacks it passes; moving backward (a yoyo pass, a
// rewind) it puts the tweens it passes back, latest first, and fires nothing.
// A tween the timeline has not reached yet is left alone, so it takes its start
// value only when it is reached.
class SequenceState final : public TweenState {
 public:
  explicit SequenceState(Ref<Object> owner);

  bool Insert(double at, const std::shared_ptr<TweenState>& tween, const char* what);
  bool Append(const std::shared_ptr<TweenState>& tween) { return Insert(duration(), tween, "Append"); }
  bool Join(const std::shared_ptr<TweenState>& tween) { return Insert(lastInsert_, tween, "Join"); }
  bool AppendInterval(double seconds);
  bool InsertCallback(double at, Callback callback);

  void Release() override;

 protected:
  void Render(double ratio, bool forward, bool events) override;
  void OnKilled() override;

 private:
  struct Item {
    double start;
    std::shared_ptr<TweenState> tween;  // or else
    Callback callback;
  };

  bool CanEdit(const char* what) const;
  void Add(Item item);
  void PlayForward(double to, bool events, unsigned stamp);
  void PlayBackward(double to, unsigned stamp);

  std::vector<Item> items_;
  double lastInsert_ = 0;
  double at_ = 0;      // timeline position last shown
  bool fresh_ = true;  // what starts exactly at `at_` is still to be done
};

}  // namespace engine
