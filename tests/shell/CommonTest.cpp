/*
 * Runs the creation routine twice and compares the persistent scene's root objects with one
 * ordered list of names, so a duplicate host or a changed creation order fails the test.
 */
#include <gtest/gtest.h>

#include "shell/Common.h"
#include "support/Harness.h"

using testing_support::Harness;

namespace {

TEST(CommonTest, MakesTheLongLivedManagersOnceInTheirOrderOnNamedHosts) {
  Harness h{Harness::GameAssets()};
  Common::MonoSingletones();
  Common::MonoSingletones();
  std::vector<std::string> hosts;
  for (engine::GameObject* root : h.world().dontDestroyOnLoadScene()->GetRootGameObjects())
    hosts.push_back(root->name());
  EXPECT_EQ(hosts, (std::vector<std::string>{"__Mgr_Audio", "__Mgr_Popup", "__Mgr_Idle", "__Mgr_Admob",
                                             "__Mgr_BackButton", "__GPGS"}));
}

}  // namespace
