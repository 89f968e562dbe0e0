/*
 * Presses the back key through the harness and checks the depth counter and what its subscribers
 * hear. A frame runs after each press before any result is read.
 */
#include <gtest/gtest.h>

#include "engine/io/SceneManager.h"
#include "shell/Mgr_BackButton.h"
#include "support/Harness.h"

using testing_support::Harness;

namespace {

TEST(BackButtonTest, EverySubscriberGetsTheDepthOfThePressAndNewOnesWaitForTheNext) {
  Harness h;
  auto* back = Mgr_BackButton::instance();
  back->depth = 1;
  std::vector<std::string> seen;
  engine::Subscription dialog, main, late;
  dialog = back->OnBackButton.Subscribe([&](int d) {
    seen.push_back("dialog" + std::to_string(d));
    // This handler lowers depth from 1 to 0, yet the next one still records "main1", because both
    // receive the depth as it was at the press.
    --back->depth;  // closes itself
    dialog.Reset();
  });
  main = back->OnBackButton.Subscribe([&](int d) {
    seen.push_back("main" + std::to_string(d));
    // Subscribing during the call must not add "late1" to this press.
    late = back->OnBackButton.Subscribe([&](int d2) { seen.push_back("late" + std::to_string(d2)); });
  });
  h.BackKey();
  h.Frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"dialog1", "main1"}));
  EXPECT_EQ(back->depth, 0);
  h.Frames(1);  // no press, no call
  EXPECT_EQ(seen.size(), 2u);
}

TEST(BackButtonTest, APressWithoutSubscribersChangesNothingAndALoadResetsTheDepth) {
  Harness h;
  auto* back = Mgr_BackButton::instance();
  back->depth = 2;
  h.BackKey();
  h.Frames(1);
  EXPECT_EQ(back->depth, 2);
  engine::SceneManager::LoadScene("Empty");
  h.Frames(1);
  EXPECT_EQ(back->depth, 0);
}

}  // namespace
