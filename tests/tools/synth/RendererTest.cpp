/*
 * Renders short recipe texts through RecipeParser::Parse and Renderer::Render at 8 kHz and checks
 * the length, the peak and the silent stretches of the samples that come back. Peak gives the
 * largest magnitude in a span, so limits written in decibels are compared through 20 * log10 or
 * its inverse.
 */
#include "synth/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "synth/RecipeParser.h"

namespace synth {
namespace {

constexpr double kRate = 8000.0;

double Peak(const std::vector<float>& samples) {
  double peak = 0.0;
  for (float s : samples) peak = std::max(peak, std::fabs(static_cast<double>(s)));
  return peak;
}

TEST(Renderer, NormalisesAnEffectToItsPeakAndEndsInSilence) {
  const auto samples = Renderer::Render(
      RecipeParser::Parse("sound peak=-6\nvoice wave=saw pitch=300 dur=0.1 release=0.05 gain=-30\n", "a.sound"), kRate);
  // 0.1 s of note and 0.05 s of release need at least 0.15 * 8000 = 1200 samples.
  EXPECT_GE(samples.size(), static_cast<std::size_t>(0.15 * kRate));
  EXPECT_NEAR(20.0 * std::log10(Peak(samples)), -6.0, 0.01);
  EXPECT_FLOAT_EQ(samples.back(), 0.0f);
}

TEST(Renderer, MusicMeetsItsLoudnessWithPeaksUnderTheCeiling) {
  const auto samples = Renderer::Render(
      RecipeParser::Parse("music bpm=120 bars=1 rms=-12 ceiling=-3\ninstrument k wave=sine pitch=100 decay=0.3 "
                          "sustain=0\nhits k step=1 | X . . . |\n",
                          "k.sound"),
      kRate);
  // One bar of four beats at 120 bpm lasts 2 s, so the loop is exactly 16000 samples, with no tail
  // added.
  ASSERT_EQ(samples.size(), static_cast<std::size_t>(2.0 * kRate));
  EXPECT_LE(Peak(samples), std::pow(10.0, -3.0 / 20.0) + 1e-6);
  EXPECT_GT(Peak(samples), std::pow(10.0, -4.0 / 20.0));  // held at the ceiling, not squashed below it
}

TEST(Renderer, TailsPastTheLoopsEndSoundAtItsStart) {
  // One long note on the last beat; its release runs a second past the end of the loop.
  const auto samples =
      Renderer::Render(RecipeParser::Parse("music bpm=120 bars=1\ninstrument a wave=sine sustain=1 release=1\n"
                                           "notes a step=1 | . . . A4 |\n",
                                           "tail.sound"),
                       kRate);
  const auto quarter = static_cast<std::size_t>(0.25 * kRate);
  EXPECT_GT(Peak({samples.begin(), samples.begin() + static_cast<long>(quarter)}), 0.01);
  // The release wraps to 0..1 s and the note itself starts at 1.5 s, so samples 8000 to 12000 must
  // be exactly zero.
  EXPECT_EQ(Peak({samples.begin() + static_cast<long>(4 * quarter), samples.begin() + static_cast<long>(6 * quarter)}),
            0.0);
}

}  // namespace
}  // namespace synth
