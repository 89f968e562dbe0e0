/*
 * Checks loading of sound clips and playback through AudioSource on the headless backend, where
 * time passes only as the harness runs it. Each test gets a fresh harness and the short "beep"
 * clip, and Source makes a new object with a source that holds this clip.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/AssetError.h"
#include "engine/io/Resources.h"
#include "support/Harness.h"

namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  engine::AudioSource* Source() {
    auto* source = engine::GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
    source->clip(clip);
    return source;
  }
  // Declared before the clip, so the harness is set up when the clip is loaded.
  testing_support::Harness h;
  std::shared_ptr<engine::AudioClip> clip = engine::Resources::Load<engine::AudioClip>("Sounds/beep");
};

TEST_F(AudioSourceTest, ClipsLoadByPathFromWavAndOggWithTheirLength) {
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->length(), 0.25, 0.01);
  auto ogg = engine::Resources::Load<engine::AudioClip>("Sounds/loop");
  ASSERT_TRUE(ogg);
  EXPECT_NEAR(ogg->length(), 0.5, 0.01);
  // A sound that is missing gives null, while one that is there but cannot be read throws an error
  // naming its file.
  EXPECT_EQ(engine::Resources::Load<engine::AudioClip>("Sounds/missing"), nullptr);
  try {
    engine::Resources::Load<engine::AudioClip>("Sounds/broken");
    ADD_FAILURE() << "a broken sound loaded";
  } catch (const engine::AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("broken.wav"), std::string::npos) << e.what();
  }
}

TEST_F(AudioSourceTest, HeadlessSourcePlaysForTheClipsLengthInSimulatedTime) {
  auto* source = Source();
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // Short of the clip's 0.25 s; the next 0.1 s makes 0.3 s and passes its end.
  h.Seconds(0.2);
  EXPECT_TRUE(source->isPlaying());
  h.Seconds(0.1);
  EXPECT_FALSE(source->isPlaying());
  source->Play();  // from the beginning again
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopingSourcePlaysUntilStoppedAndVolumeReachesIt) {
  auto* source = Source();
  source->loop(true);
  source->Play();
  h.Seconds(2);
  EXPECT_TRUE(source->isPlaying());
  source->volume(0);
  EXPECT_EQ(h.backend().headlessAudio().volume(0), 0);
  // Out of range on purpose: 7 is cut to 1, both in the source and on its channel.
  source->volume(7);
  EXPECT_EQ(source->volume(), 1);
  EXPECT_EQ(h.backend().headlessAudio().volume(0), 1);
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, EachSourceOwnsAChannelAndAFreedOneIsReused) {
  std::vector<engine::AudioSource*> pool;
  // All forty play the same clip at once, and none may take the channel of another.
  for (int i = 0; i < 40; ++i) {
    pool.push_back(Source());
    pool.back()->Play();
  }
  for (auto* s : pool) EXPECT_TRUE(s->isPlaying());
  engine::Destroy(pool[3]->gameObject());
  // One frame lets the removal happen, yet is short enough for the other sources to be still
  // playing. The new source must then start without cutting off pool[4].
  h.Frames(1);
  auto* next = Source();
  next->Play();
  EXPECT_TRUE(next->isPlaying());
  EXPECT_TRUE(pool[4]->isPlaying());
}

TEST_F(AudioSourceTest, PlayWithoutAClipIsLoggedNotFatal) {
  auto* source = engine::GameObject::Create("silent")->AddComponent<engine::AudioSource>();
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(h.LogContains("without a clip"));
}

}  // namespace
