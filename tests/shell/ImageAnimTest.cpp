/*
 * Plays sprite animations on a small object built in code and checks the displayed sprite, the
 * isrun flag and the number of live coroutines. MakeAnim sets the object up, and FrameShown turns
 * the displayed sprite back into an index. The last test loads scene files instead and expects
 * them to be refused.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/io/SceneManager.h"
#include "shell/ImageAnim.h"
#include "support/Harness.h"

using testing_support::Harness;

namespace {

struct AnimRig {
  ImageAnim* anim;
  engine::Image* image;
  std::vector<std::shared_ptr<engine::Sprite>> frames;
};

AnimRig MakeAnim(int sprites, bool loop, int wait, bool overlap = false) {
  auto* o = engine::GameObject::Create("Logo");
  // Kept inactive until the sprites and settings are in place, so the component is never enabled
  // half configured.
  o->SetActive(false);
  AnimRig rig{nullptr, o->AddComponent<engine::Image>(), {}};
  rig.anim = o->AddComponent<ImageAnim>();
  for (int i = 0; i < sprites; ++i) rig.frames.push_back(std::make_shared<engine::Sprite>());
  rig.anim->sprites = rig.frames;
  rig.anim->Loop = loop;
  rig.anim->Wait = wait;
  rig.anim->overlabPlay = overlap;
  o->SetActive(true);
  return rig;
}

int FrameShown(const AnimRig& rig) {
  for (std::size_t i = 0; i < rig.frames.size(); ++i)
    if (rig.image->sprite() == rig.frames[i]) return static_cast<int>(i);
  // The image shows none of the rig's sprites.
  return -1;
}

TEST(ImageAnimTest, WithoutLoopShowsEachSpriteForWaitFramesThenEnds) {
  Harness h;
  AnimRig rig = MakeAnim(3, false, 2);
  rig.anim->Run();
  std::vector<int> shown;
  for (int f = 0; f < 7; ++f) {
    // Sampled before the frame runs, so the first entry is what Run() showed at once. With Wait 2
    // each sprite fills two samples, and the seventh shows that the last sprite stays after the
    // end.
    shown.push_back(FrameShown(rig));
    h.Frames(1);
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 0, 1, 1, 2, 2, 2}));
  EXPECT_FALSE(rig.anim->isrun);
}

TEST(ImageAnimTest, RunStartsOnePlaybackUnlessOverlappingIsAllowed) {
  for (bool overlap : {false, true}) {
    // A new world for each case keeps the first case's coroutine out of the second count.
    Harness h;
    AnimRig rig = MakeAnim(2, true, 1, overlap);
    rig.anim->Run();
    rig.anim->Run();
    EXPECT_EQ(h.world().routines().count(), overlap ? 2u : 1u);
  }
}

TEST(ImageAnimTest, RunOnAnInactiveObjectDoesNothingAndDisablingStopsIt) {
  Harness h;
  AnimRig rig = MakeAnim(2, true, 1);
  rig.anim->gameObject()->SetActive(false);
  rig.anim->Run();
  EXPECT_EQ(h.world().routines().count(), 0u);
  rig.anim->gameObject()->SetActive(true);
  rig.anim->Run();
  EXPECT_TRUE(rig.anim->isrun);
  rig.anim->gameObject()->SetActive(false);
  EXPECT_FALSE(rig.anim->isrun);
}

TEST(ImageAnimTest, AnUnplayableSetUpLogsAndEndsInsteadOfFreezing) {
  Harness h;
  AnimRig empty = MakeAnim(0, true, 4);
  empty.anim->Run();
  AnimRig instant = MakeAnim(2, true, 0);
  instant.anim->Run();
  // Both set-ups loop with nothing to show or no frame to wait for, so a playback that never
  // yielded would hang here.
  h.Frames(1);
  EXPECT_FALSE(empty.anim->isrun);
  EXPECT_FALSE(instant.anim->isrun);
  EXPECT_TRUE(h.LogContains("ImageAnim cannot play (0 sprites, Wait 4)"));
  EXPECT_TRUE(h.LogContains("ImageAnim cannot play (2 sprites, Wait 0)"));
}

}  // namespace

namespace {

TEST(ImageAnimTest, SceneLoadingRefusesAnUnplayableSetUpNamingTheObject) {
  Harness h;
  EXPECT_FALSE(engine::SceneManager::LoadNow("BadImageAnim"));
  EXPECT_TRUE(h.LogContains("BadImageAnim.scene.json: object Logo/Anim: an ImageAnim without sprites cannot loop"));
  EXPECT_FALSE(engine::SceneManager::LoadNow("BadImageAnimWait"));
  EXPECT_TRUE(h.LogContains("object Logo: an ImageAnim needs Wait of at least 1 frame"));
}

}  // namespace
