#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "support/Harness.h"
#include "support/Probe.h"

using testing_support::Harness;
using testing_support::Probe;

namespace {

std::vector<std::string>& J() { return Probe::Journal(); }

struct LifecycleCase {
  const char* name;
  std::function<void(Harness&)> act;
  std::vector<std::string> expected;
};

class LifecycleTest : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTest, CallsHooksInOrder) {
  Harness h;
  J().clear();
  GetParam().act(h);
  EXPECT_EQ(J(), GetParam().expected);
}

// Adds a Probe to a new active object named `name`.
Probe* Make(const char* name, engine::GameObject* parent = nullptr) {
  return engine::GameObject::Create(name, parent)->AddComponent<Probe>();
}

class SpawnOnUpdate : public engine::Component {
 protected:
  void Update() override {
    if (!spawned) Make("child");
    spawned = true;
  }
  bool spawned = false;
};

class DestroySelfInAwake : public engine::Component {
 protected:
  void Awake() override { engine::Destroy(gameObject()); }
};

INSTANTIATE_TEST_SUITE_P(
    Core, LifecycleTest,
    ::testing::Values(LifecycleCase{"AddedToActiveObject",
                                    [](Harness& h) {
                                      Make("a");
                                      h.Frames(2);
                                    },
                                    {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}},
                      LifecycleCase{"CreatedInactiveWakesOnActivation",
                                    [](Harness& h) {
                                      auto* o = engine::GameObject::Create("a");
                                      o->SetActive(false);
                                      o->AddComponent<Probe>();
                                      h.Frames(1);
                                      J().push_back("--");
                                      o->SetActive(true);
                                      h.Frames(1);
                                    },
                                    {"--", "a.Awake", "a.OnEnable", "a.Start", "a.Update"}},
                      LifecycleCase{"AddedDuringUpdateStartsNextFrame",
                                    [](Harness& h) {
                                      engine::GameObject::Create("spawner")->AddComponent<SpawnOnUpdate>();
                                      h.Frames(1);
                                      J().push_back("--");
                                      h.Frames(1);
                                    },
                                    {"child.Awake", "child.OnEnable", "--", "child.Start", "child.Update"}},
                      LifecycleCase{"DeactivateAndReactivate",
                                    [](Harness& h) {
                                      auto* p = Make("a");
                                      h.Frames(1);
                                      p->gameObject()->SetActive(false);
                                      h.Frames(1);
                                      p->gameObject()->SetActive(true);
                                    },
                                    {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.OnDisable", "a.OnEnable"}},
                      LifecycleCase{"ParentDeactivationReachesChildrenDepthFirst",
                                    [](Harness&) {
                                      auto* root = Make("root");
                                      Make("c1", root->gameObject());
                                      Make("c2", root->gameObject());
                                      J().clear();
                                      root->gameObject()->SetActive(false);
                                    },
                                    {"root.OnDisable", "c1.OnDisable", "c2.OnDisable"}},
                      LifecycleCase{"DestroyIsDeferredToTheEndOfTheFrame",
                                    [](Harness& h) {
                                      auto* p = Make("a");
                                      h.Frames(1);
                                      engine::Destroy(p->gameObject());
                                      J().push_back("queued");
                                      h.Frames(1);
                                    },
                                    {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "queued", "a.Update",
                                     "a.OnDisable", "a.OnDestroy"}},
                      LifecycleCase{"DestroyInsideAwakeRunsNoStart",
                                    [](Harness& h) {
                                      auto* o = engine::GameObject::Create("a");
                                      o->AddComponent<DestroySelfInAwake>();
                                      o->AddComponent<Probe>();
                                      h.Frames(2);
                                    },
                                    {"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}},
                      LifecycleCase{
                          "DisabledComponentGetsNoStartUntilEnabled",
                          [](Harness& h) {
                            auto* p = Make("a");
                            p->enabled(false);
                            h.Frames(1);
                            J().push_back("--");
                            p->enabled(true);
                            h.Frames(1);
                          },
                          {"a.Awake", "a.OnEnable", "a.OnDisable", "--", "a.OnEnable", "a.Start", "a.Update"}},
                      LifecycleCase{"OnlyRealFocusChangesAreReported",
                                    [](Harness& h) {
                                      Make("a");
                                      h.Frames(1);
                                      J().clear();
                                      h.Focus(true);  // already focused: not a change
                                      h.Frames(1);
                                      h.Focus(false);
                                      h.Frames(1);
                                    },
                                    {"a.Update", "a.Focus(false)", "a.Update"}}),
    [](const auto& info) { return info.param.name; });

TEST(RefTest, ReadsAsNoneOnlyAfterTheEndOfTheFrame) {
  Harness h;
  auto* p = Make("a");
  engine::Ref<Probe> ref(p);
  engine::Ref<engine::GameObject> objRef(p->gameObject());
  engine::Destroy(p->gameObject());
  EXPECT_TRUE(ref);
  h.Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(objRef);
  EXPECT_EQ(ref.get(), nullptr);
}

TEST(RefTest, ChildrenDieWithTheirParent) {
  Harness h;
  auto* root = engine::GameObject::Create("root");
  engine::Ref<Probe> child(Make("child", root));
  engine::DestroyImmediate(root);
  EXPECT_FALSE(child);
}

TEST(QuitTest, EveryLiveComponentHearsQuitBeforeDestruction) {
  Harness h;
  J().clear();
  Make("a");
  Make("b");
  h.Frames(1);
  J().clear();
  h.app().Shutdown();
  EXPECT_EQ(J(),
            (std::vector<std::string>{"a.Quit", "b.Quit", "b.OnDisable", "b.OnDestroy", "a.OnDisable", "a.OnDestroy"}));
}

class Thrower : public engine::Component {
 protected:
  void Update() override { throw std::runtime_error("boom"); }
};

TEST(GuardTest, AnExceptionInAHookIsLoggedWithThePathAndTheFrameGoesOn) {
  Harness h;
  auto* parent = engine::GameObject::Create("Canvas");
  engine::GameObject::Create("Bad", parent)->AddComponent<Thrower>();
  auto* p = Make("after");
  h.Frames(2);
  EXPECT_TRUE(h.LogContains("Canvas/Bad: Update: boom"));
  EXPECT_EQ(p->updates, 2);
}

}  // namespace
