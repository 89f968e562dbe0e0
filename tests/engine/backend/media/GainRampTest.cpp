/*
 * Runs full-scale stereo samples through a gain ramp and reads the gain back from what comes out.
 * One helper feeds the ramp in mixer-sized buffers, so its position has to carry over from one
 * call to the next; the other finds the biggest jump between neighbouring frames. The tests set or
 * turn the target, then check slope, arrival and silence.
 */
#include "engine/backend/media/GainRamp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kFrames = 220;
constexpr std::int16_t kFull = 32767;

// `frames` stereo frames of full scale, ramped in buffers of 64 frames as the mixer would.
std::vector<std::int16_t> Ramped(engine::GainRamp& ramp, int frames) {
  std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * 2, kFull);
  // The last buffer is cut to what is left: 220 frames go in as 64, 64, 64 and 28.
  for (int at = 0; at < frames; at += 64) ramp.Apply(out.data() + at * 2, std::min(64, frames - at), 2);
  return out;
}

int LargestStep(const std::vector<std::int16_t>& s, int from = 0) {
  int largest = from == 0 ? std::abs(s[0]) : 0;  // the step from silence before it
  for (std::size_t i = static_cast<std::size_t>(std::max(from, 1)) * 2; i < s.size(); i += 2)
    largest = std::max(largest, std::abs(s[i] - s[i - 2]));
  return largest;
}

TEST(GainRamp, StartsStopsAndChangesInAStraightLineOverItsFrames) {
  struct Case {
    const char* name;
    float from, to;
    // A full sweep takes kFrames, so going from 1 to 0.5 takes 110 frames and ends at index 109.
    int reachedAt;  // the frame that first has the target gain
  } cases[] = {{"a fade in", 0, 1, kFrames - 1},
               {"a fade out", 1, 0, kFrames - 1},
               {"half the volume", 1, 0.5f, 109},
               {"no change", 1, 1, 0}};
  for (const auto& c : cases) {
    engine::GainRamp ramp(kFrames);
    ramp.Reset(c.from, c.to);
    auto out = Ramped(ramp, 2 * kFrames);
    const int target = static_cast<int>(kFull * c.to + 0.5f);
    // The bound is 32767 / 220 + 1 = 149, the 1 allowing for rounding. Only a fade in counts the
    // step into its first frame, as the others start loud.
    EXPECT_LE(LargestStep(out, c.from == 0 ? 0 : 1), kFull / kFrames + 1) << c.name;
    int reached = static_cast<int>(out.size() / 2);
    while (reached > 0 && out[static_cast<std::size_t>(reached - 1) * 2] == target) --reached;
    EXPECT_NEAR(reached, c.reachedAt, 1) << c.name << ": the frame from which it holds the target";
    EXPECT_EQ(out[1], out[0]) << c.name << ": both speakers alike";
    EXPECT_EQ(ramp.silent(), c.to == 0) << c.name;
  }
}

// The target changes while the sound plays, between two of the mixer's buffers.
TEST(GainRamp, ANewTargetTurnsTheRampFromWhereItStands) {
  engine::GainRamp ramp(kFrames);
  ramp.Reset(0, 1);
  auto first = Ramped(ramp, kFrames / 2);
  EXPECT_NEAR(first.back(), kFull / 2, 200);
  ramp.Target(0);
  auto second = Ramped(ramp, kFrames);
  EXPECT_LE(std::abs(second[0] - first.back()), kFull / kFrames + 1) << "no step where it turns";
  // The ramp turned about halfway, so some 110 frames bring it back to zero; two more are allowed.
  EXPECT_EQ(second[(kFrames / 2 + 2) * 2], 0);
  EXPECT_EQ(second.back(), 0);
  EXPECT_TRUE(ramp.silent());
  ramp.Target(1);
  Ramped(ramp, 1);
  EXPECT_FALSE(ramp.silent());
}

}  // namespace
