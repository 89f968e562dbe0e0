/*
 * Checks the audio manager in two ways: on a headless device, by looking at its players, clips,
 * volumes and play counts, and through the real SDL mixer, by measuring the loudness of what it
 * wrote to a file. The manager picks music by scene and takes effect players from a pool, and the
 * Option switches act on both. The real run needs the sox program and is skipped without it.
 */
#include <gtest/gtest.h>

#include "data/GlobalData.h"
#include "engine/io/SceneManager.h"
#include "shell/Mgr_Audio.h"
#include "support/Harness.h"

using testing_support::Harness;
using Option = GlobalData::UserData::Option;

namespace {

// The game's own assets (with the rendered sounds) and an empty start scene.
struct AudioFixture {
  Harness h{Harness::GameAssets()};
  Mgr_Audio* audio = nullptr;
  AudioFixture() {
    // The Title scene is in place before the manager is asked for; the tests count on its music,
    // BGM[1], already playing.
    h.world().ReplaceActiveScene("Title", 1);
    audio = Mgr_Audio::instance();
  }
};

TEST(AudioManagerTest, LoadsEveryClipInIdentifierOrderAndPlaysTheScenesMusic) {
  AudioFixture f;
  // Asserted rather than expected, because the lines below index into both lists.
  ASSERT_EQ(f.audio->BGM.size(), 4u);
  ASSERT_EQ(f.audio->SE.size(), 44u);
  for (const auto& clip : f.audio->BGM) EXPECT_TRUE(clip);
  for (const auto& clip : f.audio->SE) EXPECT_TRUE(clip);
  // Looks a clip up by its enum value and checks the file name, so a list loaded in another order
  // than the enum is caught.
  EXPECT_NE(f.audio->SE[static_cast<int>(Mgr_Audio::ID_SE::BLOCK_EXP_07)]->file().find("se_splash_07"),
            std::string::npos);
  EXPECT_EQ(f.audio->bgm->audio()->clip(), f.audio->BGM[1]);
  EXPECT_TRUE(f.audio->bgm->audio()->isPlaying());
  EXPECT_TRUE(f.audio->bgm->audio()->loop());
  // Living in this scene keeps the manager and its music alive when the active scene is replaced.
  EXPECT_EQ(f.audio->gameObject()->scene(), f.h.world().dontDestroyOnLoadScene());
}

TEST(AudioManagerTest, EffectsOverlapOnAGrowingPoolAndNothingPlaysWhenSwitchedOff) {
  AudioFixture f;
  f.audio->Play(Mgr_Audio::ID_SE::UI_SELECT);
  f.audio->Play(Mgr_Audio::ID_SE::GAME_SHAKE);
  EXPECT_EQ(f.audio->se_list.size(), 2u);
  f.audio->Play(Mgr_Audio::ID_SE::UI_LEVEL_UP);
  EXPECT_EQ(f.audio->se_list.size(), 3u);
  f.h.Seconds(3);  // every effect is under 3 s
  f.audio->Play(Mgr_Audio::ID_SE::UI_SELECT);
  EXPECT_EQ(f.audio->se_list.size(), 3u);  // a free player is reused

  Option::Option_SE(false);
  for (const auto& p : f.audio->se_list) EXPECT_EQ(p->audio()->volume(), 0.f);
  // Lets the earlier select sound run out; otherwise a player still busy with it would fail the
  // check that the new Play starts nothing.
  f.h.Seconds(3);
  f.audio->Play(Mgr_Audio::ID_SE::UI_SELECT);
  for (const auto& p : f.audio->se_list) EXPECT_FALSE(p->audio()->isPlaying());
  Option::Option_SE(true);
  for (const auto& p : f.audio->se_list) EXPECT_EQ(p->audio()->volume(), 1.f);
}

TEST(AudioManagerTest, LoadsRestartTheMusicButTheSwitchDoesNot) {
  AudioFixture f;
  engine::AudioSource* music = f.audio->bgm->audio();
  // Counts starts on the device, since isPlaying looks the same before and after a restart.
  auto plays = [&] { return f.h.backend().headlessAudio().playCount(); };
  auto load = [&](const char* name) {
    f.h.world().ReplaceActiveScene(name, -1);
    // The event is raised by hand after the swap, so that the manager hears of the new scene.
    f.h.world().sceneLoaded.Raise(*f.h.world().activeScene());
  };
  int before = plays();
  Option::Option_BGM(false);
  EXPECT_EQ(music->volume(), 0.f);
  Option::Option_BGM(true);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(plays(), before);  // the switch only changes the volume
  load("Prologue");
  EXPECT_EQ(music->clip(), f.audio->BGM[2]);
  load("Main");
  EXPECT_EQ(plays(), before + 2);  // same music, started again
  // A scene without music of its own leaves the clip alone and starts nothing, so the count stays
  // at two.
  load("Elsewhere");
  EXPECT_EQ(music->clip(), f.audio->BGM[2]);
  EXPECT_EQ(plays(), before + 2);
}

}  // namespace

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/backend/media/Mixer.h"
#include "engine/backend/media/MixerAudioDevice.h"
#include "engine/io/TemporaryFolder.h"

namespace {

// RMS amplitude of a capture of SDL's disk driver (16-bit stereo at 44.1 kHz), by sox.
double CaptureRms(const std::string& capture) {
  std::string out;
  // Raw samples carry no header, so the format is spelled out; sox prints its statistics on
  // stderr, hence the redirection.
  if (FILE* p = popen(("sox -t raw -r 44100 -e signed -b 16 -c 2 '" + capture + "' -n stat 2>&1").c_str(), "r")) {
    char buf[256];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
  }
  auto at = out.find("RMS     amplitude:");
  // 18 is the length of the label searched for, and atof skips the blanks after it. No real
  // amplitude is negative, so -1 can mean failure.
  return at == std::string::npos ? -1 : std::atof(out.c_str() + at + 18);
}

// Plays through the real mixer into a file: music on or off, then an optional
// select click, for `seconds` of real time.
double PlayThroughTheMixer(const std::string& capture, bool music, bool click) {
  // SDL reads these variables when its audio opens, so they must be set before the device is.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
  {
    // Declared before the harness, so it is destroyed after it and outlives everything that plays
    // through it.
    engine::MixerAudioDevice device;
    if (!device.open()) return -1;
    Harness h{Harness::GameAssets()};
    engine::AudioDevice::SetCurrent(&device);
    Option::Option_BGM(music);
    h.world().ReplaceActiveScene("Title", 1);
    Mgr_Audio* audio = Mgr_Audio::instance();
    if (click) audio->Play(Mgr_Audio::ID_SE::UI_SELECT);
    SDL_Delay(400);  // the disk driver writes at the speed of playback
    h.world().DestroyAll();
  }
  // Closed before the capture is read, so the mixer is no longer writing to the file being
  // measured.
  engine::Mixer::Close();
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
  return CaptureRms(capture);
}

TEST(AudioManagerTest, TheTitleMusicAndTheSelectClickReachTheRealMixer) {
  if (std::system("sox --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "sox is not installed";
  engine::TemporaryFolder dir;
  // The silent run gives the floor: with it under 0.001, the levels of the other two must come
  // from the music and the click, each captured alone.
  double silence = PlayThroughTheMixer(dir.File("silence.raw"), false, false);
  double music = PlayThroughTheMixer(dir.File("music.raw"), true, false);
  double click = PlayThroughTheMixer(dir.File("click.raw"), false, true);
  ASSERT_GE(silence, 0) << "the disk audio driver did not open";
  EXPECT_LT(silence, 0.001);
  EXPECT_GT(music, 0.02);
  EXPECT_GT(click, 0.005);
}

}  // namespace
