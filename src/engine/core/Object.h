#pragma once
#include <memory>

namespace engine {

// Base of everything a scene holds (objects and components). Each one carries a
// life token that `Ref<T>` shares, so a handle reads as none once the thing is gone.
class Object {
 public:
  Object() : life_(std::make_shared<Object*>(this)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *life_ = nullptr; }

  const std::shared_ptr<Object*>& lifeToken() const { return life_; }

 protected:
  // Every handle taken so far reads as none, as if the thing were gone, while it
  // stays where it is for its owner to tear down (a component whose wake failed).
  void Retire() {
    *life_ = nullptr;
    life_ = std::make_shared<Object*>(this);
  }

 private:
  std::shared_ptr<Object*> life_;
};

}  // namespace engine
