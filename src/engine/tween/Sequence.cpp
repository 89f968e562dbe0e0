/*
 * Passes each building call on to the shared SequenceState, which checks it and keeps the
 * timeline. An empty handle ignores the calls, and every step returns the handle, so a chain
 * carries on even after a step that was refused.
 */
#include "engine/tween/Sequence.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/tween/SequenceState.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Sequence Sequence::Create(Object* owner) {
  if (!owner) {
    Log::Error("a sequence needs an owner: it runs callbacks that must not outlive it");
    return {};
  }
  Sequence s;
  s.state_ = TweenManager::Current().Add(std::make_shared<SequenceState>(Ref<Object>(owner)));
  return s;
}

// The unchecked cast relies on state_ holding what Create made; another kind of TweenState here
// would be undefined behaviour.
SequenceState* Sequence::sequence() const { return static_cast<SequenceState*>(state_.get()); }

Sequence& Sequence::Append(const Tween& tween) {
  if (state_) sequence()->Append(tween.state());
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (state_) sequence()->Join(tween.state());
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  if (state_) sequence()->Insert(atSeconds, tween.state(), "Insert");
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (state_) sequence()->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  // duration() is the end of everything placed so far, so the callback adds no length.
  if (state_) sequence()->InsertCallback(sequence()->duration(), std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (state_) sequence()->InsertCallback(atSeconds, std::move(callback));
  return *this;
}

}  // namespace engine
