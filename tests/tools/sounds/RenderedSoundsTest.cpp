// Checks over the clips the build rendered: the paths the game loads, their lengths and levels,
// the rising combo pops and the seams of the music loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "platform/RewardedVideoService.h"
#include "synth/WavFile.h"

namespace {

using synth::WavFile;

const std::string kSounds = TOWERPOP_RENDERED_SOUNDS;

std::vector<std::string> MusicClips() { return {"BGM/bgm_account", "BGM/bgm_title", "BGM/bgm_playa", "BGM/bgm_playb"}; }

// The rewarded video's tune loops under its end card.
const std::string kVideoTune = "Ad/ad_jingle";
std::vector<std::string> LoopingClips() {
  std::vector<std::string> clips = MusicClips();
  clips.push_back(kVideoTune);
  return clips;
}

std::vector<std::string> SplashClips() {
  std::vector<std::string> clips;
  char name[32];
  for (int i = 0; i < 24; ++i) {
    std::snprintf(name, sizeof name, "SE/se_splash_%02d", i);
    clips.push_back(name);
  }
  return clips;
}

std::vector<std::string> EffectClips() {
  std::vector<std::string> clips = {"SE/se_splash"};
  for (const auto& splash : SplashClips()) clips.push_back(splash);
  for (const char* name :
       {"se_blk1_babble", "se_blk2_babble", "se_blk3_babble", "se_blk4_babble", "se_blk5_babble", "se_cheer",
        "se_shake", "se_count3", "se_count2", "se_count1", "se_countgo", "se_alert", "se_gameover", "se_select",
        "se_acount", "se_levelup", "se_upgrade", "se_gettitle0", "se_gettitle1"}) {
    clips.push_back(std::string("SE/") + name);
  }
  return clips;
}

WavFile Load(const std::string& clip) { return WavFile::Read(kSounds + "/" + clip + ".wav"); }

double Decibels(double level) { return 20.0 * std::log10(std::max(level, 1e-9)); }

double PeakDb(const std::vector<float>& samples) {
  double peak = 0.0;
  for (float s : samples) peak = std::max(peak, std::fabs(static_cast<double>(s)));
  return Decibels(peak);
}

double RmsDb(const std::vector<float>& samples, std::size_t first, std::size_t count) {
  double sum = 0.0;
  for (std::size_t i = first; i < first + count; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return Decibels(std::sqrt(sum / static_cast<double>(count)));
}

// The loudness of the loudest 50 ms: what the ear takes as the level of a short effect.
double LoudestMomentDb(const WavFile& wav) {
  const auto window = static_cast<std::size_t>(wav.sampleRate / 20);
  double loudest = -200.0;
  for (std::size_t at = 0; at + window <= wav.samples.size(); at += window / 4) {
    loudest = std::max(loudest, RmsDb(wav.samples, at, window));
  }
  return loudest;
}

// Fundamental by normalised autocorrelation over the tone's body, 20 to 120 ms in. The first
// lag that comes close to the best correlation wins, so a sub-octave is not mistaken for it.
double FundamentalHz(const WavFile& wav) {
  const auto first = static_cast<std::size_t>(0.02 * wav.sampleRate);
  const auto count = static_cast<std::size_t>(0.1 * wav.sampleRate);
  const auto& x = wav.samples;
  const int minLag = wav.sampleRate / 3000;
  const int maxLag = wav.sampleRate / 150;
  std::vector<double> r(static_cast<std::size_t>(maxLag + 2), 0.0);
  for (int lag = minLag; lag <= maxLag + 1; ++lag) {
    double xy = 0.0, xx = 0.0, yy = 0.0;
    for (std::size_t i = first; i < first + count; ++i) {
      const double a = x[i], b = x[i + static_cast<std::size_t>(lag)];
      xy += a * b, xx += a * a, yy += b * b;
    }
    r[static_cast<std::size_t>(lag)] = xy / std::sqrt(xx * yy + 1e-12);
  }
  const double best = *std::max_element(r.begin() + minLag, r.end());
  int lag = minLag + 1;
  while (lag < maxLag && !(r[lag] >= 0.9 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1])) ++lag;
  const double a = r[lag - 1], b = r[lag], c = r[lag + 1];
  const double offset = 0.5 * (a - c) / (a - 2.0 * b + c);  // parabolic peak between samples
  return wav.sampleRate / (lag + offset);
}

// A loop is seamless when the step from its last sample to its first, and the change of slope
// there, are no larger than the ordinary ones inside the loop (the 99.9th percentile).
struct Seam {
  double jump, jumpLimit, bend, bendLimit;
  bool Seamless() const { return jump <= jumpLimit && bend <= bendLimit; }
};

double Percentile(std::vector<double> values, double fraction) {
  const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + static_cast<long>(at), values.end());
  return values[at];
}

Seam MeasureSeam(const std::vector<float>& x) {
  const std::size_t n = x.size();
  auto at = [&](std::size_t i) { return static_cast<double>(x[i % n]); };
  std::vector<double> jumps, bends;
  for (std::size_t i = 1; i + 1 < n; ++i) {
    jumps.push_back(std::fabs(at(i + 1) - at(i)));
    bends.push_back(std::fabs(at(i + 1) - 2.0 * at(i) + at(i - 1)));
  }
  return {std::fabs(at(n) - at(n - 1)), Percentile(jumps, 0.999),
          std::max(std::fabs(at(n) - 2.0 * at(n - 1) + at(n - 2)), std::fabs(at(n + 1) - 2.0 * at(n) + at(n - 1))),
          Percentile(bends, 0.999)};
}

TEST(RenderedSounds, EveryClipOfTheTablesIsAMonoWavOfSensibleLength) {
  for (const auto& clip : MusicClips()) {
    const WavFile wav = Load(clip);
    EXPECT_EQ(wav.channels, 1) << clip;
    EXPECT_GE(wav.Seconds(), 30.0) << clip;
  }
  for (const auto& clip : EffectClips()) {
    const WavFile wav = Load(clip);
    EXPECT_EQ(wav.channels, 1) << clip;
    EXPECT_GT(wav.Seconds(), 0.03) << clip;
    EXPECT_LT(wav.Seconds(), 3.0) << clip;
  }
  EXPECT_EQ(MusicClips().size() + EffectClips().size(), 48u);
  const WavFile tune = Load(kVideoTune);
  EXPECT_EQ(tune.channels, 1);
  EXPECT_NEAR(tune.Seconds(), RewardedVideoService::Options{}.videoSeconds, 0.01) << "as long as a video";
}

TEST(RenderedSounds, LevelsLeaveHeadroomAndEffectsStandOutOverTheMusic) {
  double loudestMusic = -200.0;
  for (const auto& clip : MusicClips()) {
    const WavFile wav = Load(clip);
    const double rms = RmsDb(wav.samples, 0, wav.samples.size());
    EXPECT_NEAR(rms, -18.0, 1.0) << clip;
    EXPECT_LT(PeakDb(wav.samples), -0.5) << clip;
    loudestMusic = std::max(loudestMusic, rms);
  }
  for (const auto& clip : EffectClips()) {
    const WavFile wav = Load(clip);
    EXPECT_LT(PeakDb(wav.samples), -0.5) << clip;
    EXPECT_GE(LoudestMomentDb(wav), loudestMusic + 6.0) << clip;
  }
}

TEST(RenderedSounds, ComboSplashesRiseStepByStep) {
  double previous = 0.0;
  for (const auto& clip : SplashClips()) {
    const double pitch = FundamentalHz(Load(clip));
    if (previous > 0.0) {
      EXPECT_GT(pitch / previous, 1.03) << clip << " at " << pitch << " Hz after " << previous << " Hz";
      EXPECT_LT(pitch / previous, 1.09) << clip << " at " << pitch << " Hz after " << previous << " Hz";
    }
    previous = pitch;
  }
}

TEST(RenderedSounds, MusicLoopsHaveNoClickAtTheSeam) {
  for (const auto& clip : LoopingClips()) {
    const WavFile wav = Load(clip);
    const Seam seam = MeasureSeam(wav.samples);
    EXPECT_TRUE(seam.Seamless()) << clip << ": jump " << seam.jump << " (limit " << seam.jumpLimit << "), bend "
                                 << seam.bend << " (limit " << seam.bendLimit << ")";
    // The level carries on too: the loop neither fades out nor starts from silence.
    const auto window = static_cast<std::size_t>(wav.sampleRate / 10);
    const double end = RmsDb(wav.samples, wav.samples.size() - window, window);
    const double start = RmsDb(wav.samples, 0, window);
    EXPECT_GT(end, -30.0) << clip;
    EXPECT_GT(start, -30.0) << clip;
  }
}

// The two measures above, shown to catch what they are for.
TEST(RenderedSounds, TheMeasuresCatchAClickAndFindAKnownPitch) {
  const int rate = 44100;
  std::vector<float> whole, cut;
  for (int i = 0; i < rate; ++i)
    whole.push_back(static_cast<float>(0.3 * std::sin(2.0 * std::numbers::pi * 441.0 * i / rate)));
  for (int i = 0; i < rate - 25; ++i) cut.push_back(whole[static_cast<std::size_t>(i)]);  // stops mid-cycle
  EXPECT_TRUE(MeasureSeam(whole).Seamless());
  EXPECT_FALSE(MeasureSeam(cut).Seamless());

  WavFile tone{rate, 1, whole};
  EXPECT_NEAR(FundamentalHz(tone), 441.0, 1.0);
}

}  // namespace
