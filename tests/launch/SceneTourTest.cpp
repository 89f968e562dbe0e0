#include "launch/SceneTour.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/io/SceneManager.h"
#include "support/Harness.h"

namespace {

// The fixtures' list is Empty, Lifecycle: each for its frames, then back to Empty.
TEST(SceneTour, RunsEverySceneInTurnAndComesBackFromTheLast) {
  testing_support::Harness h;
  h.LoadScene("Empty");
  SceneTour tour(3);
  std::vector<std::string> seen;
  int frames = 0;
  for (bool over = false; !over && frames < 100; ++frames) {
    h.Frames(1);
    const std::string name = engine::SceneManager::GetActiveScene()->name();
    if (seen.empty() || seen.back() != name) seen.push_back(name);
    over = tour.AfterFrame();
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Empty", "Lifecycle", "Empty"}));
  EXPECT_LT(frames, 20);
}

}  // namespace
