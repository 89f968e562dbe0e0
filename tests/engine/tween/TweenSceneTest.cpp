#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"
#include "support/Harness.h"
#include "support/Pulse.h"

namespace {

// Tweens, a routine that waits for one, and an animator, all set up by a scene file.
TEST(TweenSceneTest, ASceneFileDrivesTweensRoutinesAndAnimators) {
  testing_support::Harness h;
  h.LoadScene("Motion");
  auto* pulse = engine::GameObject::Find("Canvas/Prompt")->GetComponent<testing_support::Pulse>();
  ASSERT_NE(pulse, nullptr);
  auto* rect = static_cast<engine::RectTransform*>(pulse->transform());
  h.Seconds(0.5);
  EXPECT_NEAR(pulse->target->alpha(), 0.75f, 0.02f);
  EXPECT_FALSE(pulse->slid);
  h.Seconds(0.55);
  EXPECT_TRUE(pulse->slid);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -300);
  h.Seconds(2);  // up to 1 again at 2 s, then the backward pass: at 3.05 s it is 0.95 s from its end
  EXPECT_NEAR(pulse->target->alpha(), 0.525f, 0.02f);
  EXPECT_EQ(pulse->plays, 1);  // on-play once: the loops do not start it again
  EXPECT_TRUE(engine::GameObject::Find("Tile")->GetComponent<engine::Animator>()->IsName("Show"));
}

}  // namespace
