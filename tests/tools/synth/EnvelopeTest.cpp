#include "synth/Envelope.h"

#include <gtest/gtest.h>

namespace synth {
namespace {

TEST(Envelope, FollowsAttackDecaySustainRelease) {
  const Envelope envelope{0.01, 0.1, 0.5, 0.2};
  struct Case {
    double t, gate, level;
  } cases[] = {
      {-0.001, 1.0, 0.0},  // before the note
      {0.0, 1.0, 0.0},
      {0.005, 1.0, 0.5},
      {0.01, 1.0, 1.0},  // attack
      {0.06, 1.0, 0.75},
      {0.11, 1.0, 0.5},
      {0.5, 1.0, 0.5},  // decay, sustain
      {1.1, 1.0, 0.25},
      {1.2, 1.0, 0.0},
      {1.5, 1.0, 0.0},  // release from sustain
      // a note let go during its attack releases from where it got to, with no jump
      {0.005, 0.005, 0.5},
      {0.105, 0.005, 0.25},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(envelope.Level(c.t, c.gate), c.level, 1e-9) << "t=" << c.t << " gate=" << c.gate;
  }
  EXPECT_DOUBLE_EQ(envelope.Length(1.0), 1.2);
}

TEST(Envelope, ZeroTimesDoNotDivideByZero) {
  const Envelope envelope{0.0, 0.0, 0.3, 0.0};
  EXPECT_DOUBLE_EQ(envelope.Level(0.0, 1.0), 0.3);
  EXPECT_DOUBLE_EQ(envelope.Level(0.5, 1.0), 0.3);
  EXPECT_DOUBLE_EQ(envelope.Level(1.0, 1.0), 0.0);
}

}  // namespace
}  // namespace synth
