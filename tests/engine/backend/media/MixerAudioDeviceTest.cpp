#include "engine/backend/media/MixerAudioDevice.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/backend/media/Mixer.h"
#include "engine/backend/media/MixerClip.h"
#include "support/TempDir.h"
#include "synth/WavFile.h"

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
  testing_support::TempDir scratch;
  const fs::path dir = scratch.path();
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
}

TEST(MixerAudioDevice, ChannelsGrowAsSourcesAsk) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::MixerAudioDevice device;
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(device.open());
  for (int i = 0; i < 50; ++i) device.AcquireChannel();
  EXPECT_GE(Mix_AllocateChannels(-1), 50);
  engine::Mixer::Close();
  device.SetVolume(49, 0.5f);
  EXPECT_FALSE(device.IsPlaying(49));  // a closed mixer is no crash
}

// What the mixer plays through SDL's disk driver while `play` drives the device:
// the left speaker's samples, -1 to 1.
std::vector<float> Captured(const std::function<void(engine::MixerAudioDevice&)>& play) {
  testing_support::TempDir scratch;
  const fs::path dir = scratch.path();
  const std::string capture = (dir / "capture.raw").string();
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
  {
    engine::MixerAudioDevice device;
    if (device.open()) play(device);
  }
  engine::Mixer::Close();
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
  std::vector<float> left;
  if (FILE* f = std::fopen(capture.c_str(), "rb")) {
    std::int16_t frame[2];
    while (std::fread(frame, sizeof frame, 1, f) == 1) left.push_back(frame[0] / 32768.f);
    std::fclose(f);
  }
  return left;
}

// A second of a low sine at half scale, starting at its crest: a loop that begins
// mid-wave, as the game's music does.
std::shared_ptr<engine::AudioClip> Tone(const fs::path& file, double hertz, double phase) {
  std::vector<float> mono(44100);
  for (std::size_t i = 0; i < mono.size(); ++i)
    mono[i] = static_cast<float>(0.5 * std::cos(phase + 2 * M_PI * hertz * static_cast<double>(i) / 44100));
  synth::WavFile::Write(file.string(), 44100, mono);
  return engine::MixerClip::Load(file.string());
}

// A waveform that steps by more than this between two samples clicks; the tones'
// own steps are under 0.006 of full scale, and the game's music steps by 0.04 to
// 0.07 (99.9th percentile) by itself, so a change that steps no further is heard as
// the music it is, never as a click. Without the ramps the changes below step by
// 0.5 to 1.
constexpr float kClickStep = 0.02f;

TEST(MixerAudioDevice, NoStartChangeVolumeOrStopOfASoundStepsItsWaveform) {
  testing_support::TempDir scratch;
  const fs::path dir = scratch.path();
  auto low = Tone(dir / "low.wav", 55, 0), other = Tone(dir / "other.wav", 82.5, M_PI);
  // An effect that begins in silence and then at once at full strength keeps its
  // attack; it fades to silence before its end, as the game's effects do.
  std::vector<float> hit(4410, 0.f);
  for (std::size_t i = 10; i < 4000; ++i) hit[i] = 0.5f * std::min(1.f, static_cast<float>(4000 - i) / 400);
  synth::WavFile::Write((dir / "hit.wav").string(), 44100, hit);
  auto effect = engine::MixerClip::Load((dir / "hit.wav").string());

  auto left = Captured([&](engine::MixerAudioDevice& device) {
    const int music = device.AcquireChannel(), effects = device.AcquireChannel();
    device.Play(music, *low, true, 1);
    SDL_Delay(150);
    device.Play(music, *other, true, 1);  // a scene's music change: the same source, another loop
    SDL_Delay(150);
    device.Play(music, *other, true, 1);  // a restart of the same loop
    SDL_Delay(150);
    device.SetVolume(music, 0);  // the music switched off and on
    SDL_Delay(100);
    device.SetVolume(music, 1);
    SDL_Delay(100);
    device.Stop(music);
    EXPECT_FALSE(device.IsPlaying(music)) << "a stopped source reads as stopped at once";
    SDL_Delay(100);
    device.Play(effects, *effect, false, 1);
    SDL_Delay(150);
    device.Play(music, *low, true, 1);  // left playing when the device closes
    SDL_Delay(100);
  });
  ASSERT_GT(left.size(), 44100u / 2) << "the disk driver wrote too little";

  // The effect's onset is the one big step; everything else stays under a click.
  std::size_t onset = 0;
  float largest = std::fabs(left[0]);
  for (std::size_t i = 1; i < left.size(); ++i) {
    const float step = std::fabs(left[i] - left[i - 1]);
    if (step > 0.4f * engine::MixerAudioDevice::kHeadroom && !onset && left[i - 1] == 0) onset = i;
    else largest = std::max(largest, step);
  }
  EXPECT_NE(onset, 0u) << "the effect starts as it was made";
  EXPECT_LT(largest, kClickStep);
  EXPECT_EQ(left.back(), 0) << "closing the device faded the music out";
}

// Three half-scale sounds at their crests together pass full scale; mixed with the
// device's headroom they stay under it, each at its share.
TEST(MixerAudioDevice, SoundsPlayedTogetherSumWithoutClipping) {
  testing_support::TempDir scratch;
  const fs::path dir = scratch.path();
  auto tone = Tone(dir / "tone.wav", 55, 0);
  auto left = Captured([&](engine::MixerAudioDevice& device) {
    for (int i = 0; i < 3; ++i) device.Play(device.AcquireChannel(), *tone, true, 1);
    SDL_Delay(300);
  });
  ASSERT_GT(left.size(), 44100u / 10) << "the disk driver wrote too little";
  float peak = 0;
  for (float x : left) peak = std::max(peak, std::fabs(x));
  EXPECT_NEAR(peak, 1.5f * engine::MixerAudioDevice::kHeadroom, 0.05f);
  EXPECT_LT(peak, 0.99f);
}

// What the device holds decoded once the sounds it let go have faded out (the
// mixer's thread plays the fades).
std::size_t Settled(engine::MixerAudioDevice& device) {
  std::size_t bytes = device.decodedBytes();
  for (int i = 0; i < 100; ++i, SDL_Delay(5)) {
    std::size_t now = device.decodedBytes();
    if (now == bytes && i > 10) break;
    bytes = now;
  }
  return bytes;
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
  device.Play(bgm, *effect, false, 1);  // the channel moves on: the music goes once faded out
  EXPECT_EQ(Settled(device), effectBytes);
  device.Play(bgm, *music, true, 1);
  device.Stop(bgm);
  EXPECT_EQ(Settled(device), effectBytes);
  device.Stop(se);
  EXPECT_EQ(device.decodedBytes(), effectBytes) << "short clips stay for the run";

  engine::AudioClip missing("no-such-sound.wav", 1);
  device.Play(se, missing, false, 1);
  EXPECT_FALSE(device.IsPlaying(se));
  engine::Mixer::Close();
}

}  // namespace
