/*
 * Checks EvaluateEase in two ways: a table of exact sample points fixes the shape of chosen
 * curves, and a sweep over the enum checks the ends and the clamping that the curves have in
 * common.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace {

using engine::Ease;
using engine::EvaluateEase;

struct Sample {
  Ease ease;
  float t;
  float expected;
};

// Values worked out by hand from the curves' formulas.
TEST(Ease, CurvesAtSampleTimes) {
  // The back and elastic curves leave the range 0 to 1 on the way, so results must not be clamped.
  // In and out forms mirror each other: InBounce at 0.5 is 1 - 0.765625.
  const Sample samples[] = {
      {Ease::Linear, 0.25f, 0.25f},         {Ease::OutQuad, 0.25f, 0.4375f},     {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InQuad, 0.5f, 0.25f},          {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::OutQuint, 0.5f, 0.96875f},     {Ease::OutQuint, 0.25f, 0.7626953f}, {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutSine, 0.5f, 0.7071068f},    {Ease::OutSine, 0.25f, 0.3826834f},  {Ease::InSine, 0.5f, 0.2928932f},
      {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},      {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutCirc, 0.5f, 0.8660254f},    {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::OutBounce, 0.5f, 0.765625f},   {Ease::InBounce, 0.5f, 0.234375f},   {Ease::OutElastic, 0.5f, 1.015625f},
  };
  for (const Sample& s : samples)
    EXPECT_NEAR(EvaluateEase(s.ease, s.t), s.expected, 1e-5f) << "ease " << static_cast<int>(s.ease) << " at " << s.t;
}

TEST(Ease, EveryCurveRunsFromZeroToOneAndClampsItsInput) {
  // The sweep needs Linear to stay first and InOutBounce last in the enum, with no gaps; an ease
  // added outside that range would go untested.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    const Ease ease = static_cast<Ease>(e);
    EXPECT_NEAR(EvaluateEase(ease, 0), 0, 1e-5f) << e;
    EXPECT_NEAR(EvaluateEase(ease, 1), 1, 1e-5f) << e;
    EXPECT_EQ(EvaluateEase(ease, -3), EvaluateEase(ease, 0)) << e;
    EXPECT_EQ(EvaluateEase(ease, 7), EvaluateEase(ease, 1)) << e;
  }
}

}  // namespace
