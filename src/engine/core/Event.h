#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Subscription.h"

namespace engine {

// A multicast event. A raise calls the handlers that were subscribed when it began,
// in subscription order, like a multicast delegate: handlers added during the raise
// wait for the next one, and a handler unsubscribed during the raise is still called
// by it, unless its Subscription object itself was destroyed. The event and its
// subscribers may die in any order.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : state_(std::make_shared<State>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Subscription Subscribe(Handler handler) {
    auto entry = std::make_shared<Entry>();
    entry->handler = std::move(handler);
    state_->entries.push_back(entry);
    std::weak_ptr<State> weakState = state_;
    std::weak_ptr<Entry> weakEntry = entry;
    return Subscription([weakState, weakEntry](bool ownerGone) {
      auto entryLocked = weakEntry.lock();
      if (!entryLocked) return;
      if (ownerGone) entryLocked->dead = true;
      if (auto s = weakState.lock()) s->Remove(entryLocked.get());
    });
  }

  void Raise(Args... args) const {
    // Copies keep the state and every handler alive even if a handler destroys the
    // event's owner or the event itself.
    auto state = state_;
    auto snapshot = state->entries;
    for (const auto& entry : snapshot) {
      if (!entry->dead) entry->handler(args...);
    }
  }
  void operator()(Args... args) const { Raise(args...); }

  bool empty() const { return state_->entries.empty(); }
  void Clear() { state_->entries.clear(); }

 private:
  struct Entry {
    Handler handler;
    bool dead = false;
  };
  struct State {
    std::vector<std::shared_ptr<Entry>> entries;
    void Remove(const Entry* e) {
      for (auto it = entries.begin(); it != entries.end(); ++it)
        if (it->get() == e) {
          entries.erase(it);
          return;
        }
    }
  };

  std::shared_ptr<State> state_;
};

}  // namespace engine
