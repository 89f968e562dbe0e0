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

 private:
  std::shared_ptr<Object*> life_;
};

}  // namespace engine
