#include "engine/backend/media/MixerAudioDevice.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/backend/media/Mixer.h"
#include "engine/backend/media/MixerClip.h"

namespace {
namespace fs = std::filesystem;

std::string Output(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[256];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
  }
  return out;
}

// Proof of sound without a sound card: SDL's disk driver writes the mix to a file,
// and sox says whether it holds more than silence.
TEST(MixerAudioDevice, TestTonePlayedThroughTheMixerReachesTheDiskDriver) {
  if (std::system("sox --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "sox is not installed";
  fs::path dir = fs::temp_directory_path() / ("towerpop-audio-" + std::to_string(SDL_GetTicks64()));
  fs::create_directories(dir);
  std::string tone = (dir / "tone.wav").string(), capture = (dir / "capture.raw").string();
  ASSERT_EQ(std::system(("sox -n -r 44100 -c 1 -b 16 '" + tone + "' synth 0.4 sine 440 2>/dev/null").c_str()), 0);

  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
  {
    engine::MixerAudioDevice device;
    ASSERT_TRUE(device.open());
    ASSERT_FALSE(engine::Mixer::isSilent());
    auto clip = engine::MixerClip::Load(tone);
    int channel = device.AcquireChannel();
    device.Play(channel, *clip, false, 1);
    EXPECT_TRUE(device.IsPlaying(channel));
    // The disk driver runs at the speed of real playback.
    for (int i = 0; i < 100 && device.IsPlaying(channel); ++i) SDL_Delay(20);
    EXPECT_FALSE(device.IsPlaying(channel));
    device.ReleaseChannel(channel);
  }
  engine::Mixer::Close();
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");

  std::string stat = Output("sox -t raw -r 44100 -e signed -b 16 -c 2 '" + capture + "' -n stat 2>&1");
  auto at = stat.find("RMS     amplitude:");
  ASSERT_NE(at, std::string::npos) << stat;
  double rms = std::atof(stat.c_str() + at + 18);
  EXPECT_GT(rms, 0.05) << stat;
  fs::remove_all(dir);
}

TEST(MixerAudioDevice, ChannelsGrowAsSourcesAskAndAVolumeChangeIsImmediate) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::MixerAudioDevice device;
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(device.open());
  for (int i = 0; i < 50; ++i) device.AcquireChannel();
  EXPECT_GE(Mix_AllocateChannels(-1), 50);
  device.SetVolume(49, 0.5f);
  EXPECT_EQ(Mix_Volume(49, -1), MIX_MAX_VOLUME / 2);
  engine::Mixer::Close();
  EXPECT_FALSE(device.IsPlaying(49));  // a closed mixer is no crash
}

// The game's music loops are long: only the one playing may be held decoded.
TEST(MixerAudioDevice, DecodesAClipWhenFirstPlayedAndHoldsALongOneOnlyWhilePlaying) {
  engine::Mixer::Close();
  auto music = engine::MixerClip::Load(TOWERPOP_RENDERED_SOUNDS "/BGM/bgm_title.wav");
  auto effect = engine::MixerClip::Load(TOWERPOP_RENDERED_SOUNDS "/SE/se_select.wav");
  EXPECT_FALSE(engine::Mixer::isOpen()) << "a WAV's length comes from its header";
  EXPECT_GT(music->length(), 10);

  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::MixerAudioDevice device;
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(device.open());
  EXPECT_EQ(device.decodedBytes(), 0u);
  int bgm = device.AcquireChannel(), se = device.AcquireChannel();
  device.Play(se, *effect, false, 1);
  const std::size_t effectBytes = device.decodedBytes();
  EXPECT_GT(effectBytes, 0u);
  EXPECT_LT(effectBytes, engine::MixerAudioDevice::kKeepDecodedBytes);
  device.Play(bgm, *music, true, 1);
  EXPECT_TRUE(device.IsPlaying(bgm));
  EXPECT_GE(device.decodedBytes(), effectBytes + engine::MixerAudioDevice::kKeepDecodedBytes);
  device.Play(bgm, *music, true, 1);  // a restart keeps what is decoded
  EXPECT_TRUE(device.IsPlaying(bgm));
  device.Play(bgm, *effect, false, 1);  // the channel moves on: the music goes
  EXPECT_EQ(device.decodedBytes(), effectBytes);
  device.Play(bgm, *music, true, 1);
  device.Stop(bgm);
  EXPECT_EQ(device.decodedBytes(), effectBytes);
  device.Stop(se);
  EXPECT_EQ(device.decodedBytes(), effectBytes) << "short clips stay for the run";

  engine::AudioClip missing("no-such-sound.wav", 1);
  device.Play(se, missing, false, 1);
  EXPECT_FALSE(device.IsPlaying(se));
  engine::Mixer::Close();
}

}  // namespace
