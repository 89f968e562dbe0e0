#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Remembers a manager whose wake failed, for as long as its object lives, so that
// `instance()` reads as none instead of making a second manager beside the broken
// one. Once that object is gone (the run ended, its scene unloaded) a new one may be made.
class ManagerFailure {
 public:
  void Remember(engine::GameObject* host, std::string type);
  // True while the failed manager's object lives; says so in the log once per failure.
  bool Blocks();

 private:
  engine::Ref<engine::GameObject> host_;
  std::string type_;
  bool reported_ = false;
};
