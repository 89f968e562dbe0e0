/*
 * Checks that a finger landing on the screen leaves a short-lived mark at the right place. The
 * fixture supplies a main camera and creates the touch manager; tests then press pointers, run
 * frames and look for the marks in the active scene.
 */
#include <gtest/gtest.h>

#include "engine/scene2d/Camera.h"
#include "shell/TouchEventMgr.h"
#include "shell/TouchMark.h"
#include "support/Harness.h"

using testing_support::Harness;

namespace {

// Looks at root objects alone, so marks are expected without a parent.
int Marks(Harness& h) {
  int count = 0;
  for (int i = 0; i < h.world().activeScene()->rootCount(); ++i)
    if (h.world().activeScene()->root(i)->GetComponent<TouchMark>()) ++count;
  return count;
}

struct TouchFixture {
  Harness h{Harness::GameAssets()};
  TouchFixture() {
    engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>()->isMain(true);
    TouchEventMgr::instance();
  }
};

TEST(TouchEventMgrTest, EveryTouchThatBeginsLeavesOneMarkThatGoesAway) {
  TouchFixture f;
  f.h.PointerDown(100, 200, 1);
  // A different pointer id makes this a second touch, not a move of the first.
  f.h.PointerDown(900, 1700, 2);
  f.h.Frames(1);
  EXPECT_EQ(Marks(f.h), 2);
  f.h.Frames(3);  // the fingers stay down: no further marks
  EXPECT_EQ(Marks(f.h), 2);
  f.h.PointerUp(100, 200, 1);
  f.h.PointerUp(900, 1700, 2);
  f.h.Frames(10);  // five frames of two rendered frames each
  EXPECT_EQ(Marks(f.h), 0);
}

TEST(TouchEventMgrTest, AMarkSitsUnderTheFingerInFrontOfTheCamera) {
  TouchFixture f;
  // This screen point falls on world x = 0 and y = 0 under the fixture's camera.
  f.h.PointerDown(540, 960);
  f.h.Frames(1);
  engine::GameObject* mark = engine::GameObject::Find("TouchMark");
  ASSERT_NE(mark, nullptr);
  engine::Vec3 at = mark->transform()->position();
  EXPECT_NEAR(at.x, 0, 1e-3);
  EXPECT_NEAR(at.y, 0, 1e-3);
  // Measured from the camera, so the mark stays ten units ahead wherever the camera stands.
  EXPECT_NEAR(at.z, engine::Camera::main()->transform()->position().z + 10, 1e-3);
  EXPECT_EQ(mark->GetComponent<engine::SpriteRenderer>()->sortingLayerName(), "Top");
}

}  // namespace
