#pragma once
#include <memory>

#include "engine/core/Object.h"

namespace engine {

// Weak handle to an object or component. Reads as none once the target has been
// destroyed (at the end of the frame in which it was destroyed).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  template <class U>
  Ref(const Ref<U>& other) {
    Reset(other.get());
  }

  void Reset(T* target = nullptr) {
    if (!target) {
      life_.reset();
      ptr_ = nullptr;
      return;
    }
    life_ = static_cast<const Object*>(target)->lifeToken();
    ptr_ = target;
  }

  T* get() const { return life_ && *life_ ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  std::shared_ptr<Object*> life_;
  T* ptr_ = nullptr;
};

}  // namespace engine
