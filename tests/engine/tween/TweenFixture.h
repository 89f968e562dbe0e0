#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "support/Harness.h"

namespace tween_test {

// A headless world whose clock already runs: every Step is one 1/60 s frame, so
// after n steps a tween made here has played n/60 seconds.
class TweenFixture : public ::testing::Test {
 protected:
  TweenFixture() { harness.Frames(1); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      ++frame;
      harness.Frames(1);
    }
  }

  // A callback that notes its name and the frame it ran in.
  std::function<void()> Note(std::string name) {
    return [this, name] { notes.push_back(name + "@" + std::to_string(frame)); };
  }

  static engine::GameObject* Object(const char* name = "Object") { return engine::GameObject::Create(name); }
  static engine::RectTransform* Rect(const char* name = "Rect") {
    return Object(name)->AddComponent<engine::RectTransform>();
  }

  testing_support::Harness harness;
  int frame = 0;
  std::vector<std::string> notes;
};

}  // namespace tween_test
