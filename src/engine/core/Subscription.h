#pragma once
#include <functional>
#include <memory>

namespace engine {

// Owns one subscription to an `Event`. Resetting it unsubscribes; destroying it also
// guarantees the handler is never called again, even by a raise already under way
// (its owner may be the thing that is going away).
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void(bool ownerGone)> cancel) : cancel_(std::move(cancel)) {}
  Subscription(Subscription&& o) noexcept : cancel_(std::move(o.cancel_)) { o.cancel_ = nullptr; }
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Cancel(false);
      cancel_ = std::move(o.cancel_);
      o.cancel_ = nullptr;
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Cancel(true); }

  void Reset() { Cancel(false); }
  bool active() const { return static_cast<bool>(cancel_); }

 private:
  void Cancel(bool ownerGone) {
    if (!cancel_) return;
    auto cancel = std::move(cancel_);
    cancel_ = nullptr;
    cancel(ownerGone);
  }

  std::function<void(bool)> cancel_;
};

}  // namespace engine
