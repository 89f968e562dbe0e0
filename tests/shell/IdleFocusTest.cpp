/*
 * Takes the focus away and gives it back, running a frame after each change, and checks both the
 * isFocus flag and the values passed to a subscriber.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell/Mgr_Idle.h"
#include "support/Harness.h"

using testing_support::Harness;

namespace {

TEST(IdleFocusTest, EveryFocusChangeIsAnnouncedWithTheNewState) {
  Harness h{Harness::GameAssets()};
  Mgr_Idle* idle = Mgr_Idle::instance();
  std::vector<bool> seen;
  auto sub = idle->OnAppFocus.Subscribe([&](bool focus) { seen.push_back(focus); });
  EXPECT_TRUE(idle->isFocus);
  h.Focus(false);
  h.Frames(1);
  EXPECT_FALSE(idle->isFocus);
  h.Focus(true);
  h.Frames(1);
  EXPECT_TRUE(idle->isFocus);
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

}  // namespace
