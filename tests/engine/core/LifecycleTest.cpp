/*
 * Fixes the order in which components hear their hooks, when destruction takes effect, and what
 * happens when a hook throws. A Probe writes each hook it gets to one shared journal as
 * "object.Hook"; a test acts on a Harness, runs frames and compares the journal with the expected
 * list. Because the journal outlives a single test, tests that read it clear it first. Later tests
 * cover references to destroyed objects, quitting, and components that fail while waking.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "support/Harness.h"
#include "support/Probe.h"

using testing_support::Harness;
using testing_support::Probe;

namespace {

std::vector<std::string>& J() { return Probe::Journal(); }

// One scenario: act drives the harness, and expected is the whole journal afterwards, including
// markers that act pushes itself.
struct LifecycleCase {
  const char* name;
  std::function<void(Harness&)> act;
  std::vector<std::string> expected;
};

void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

class LifecycleTest : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTest, CallsHooksInOrder) {
  Harness h;
  // Cleared after the harness is built and before the scenario runs, so entries left by an earlier
  // test cannot count.
  J().clear();
  GetParam().act(h);
  EXPECT_EQ(J(), GetParam().expected);
}

// Adds a Probe to a new active object named `name`.
Probe* Make(const char* name, engine::GameObject* parent = nullptr) {
  return engine::GameObject::Create(name, parent)->AddComponent<Probe>();
}

// Creates one child from inside its first Update; the flag keeps later frames from adding more.
class SpawnOnUpdate : public engine::Component {
 protected:
  void Update() override {
    if (!spawned) Make("child");
    spawned = true;
  }
  bool spawned = false;
};

// Queues its own object for destruction while the component is still being added.
class DestroySelfInAwake : public engine::Component {
 protected:
  void Awake() override { engine::Destroy(gameObject()); }
};

INSTANTIATE_TEST_SUITE_P(
    Core, LifecycleTest,
    ::testing::Values(LifecycleCase{"AddedToActiveObject",
                                    [](Harness& h) {
                                      // Awake and OnEnable run inside AddComponent; Start waits
                                      // for the first frame and comes once, just before the first
                                      // Update.
                                      Make("a");
                                      h.Frames(2);
                                    },
                                    {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}},
                      LifecycleCase{"CreatedInactiveWakesOnActivation",
                                    [](Harness& h) {
                                      auto* o = engine::GameObject::Create("a");
                                      // Must come before AddComponent: on an inactive object the
                                      // Probe gets no hook at all, so even a full frame leaves
                                      // nothing ahead of the marker.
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
                                      // The child wakes in the middle of the frame that creates
                                      // it, but its Start and first Update belong to the next one.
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
                                      // Switching back on calls OnEnable at once, without a second
                                      // Awake or Start. The frame spent inactive adds no Update.
                                      p->gameObject()->SetActive(true);
                                    },
                                    {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.OnDisable", "a.OnEnable"}},
                      LifecycleCase{"ParentDeactivationReachesChildrenDepthFirst",
                                    [](Harness&) {
                                      auto* root = Make("root");
                                      Make("c1", root->gameObject());
                                      Make("c2", root->gameObject());
                                      // Drops the waking entries, leaving only the effect of
                                      // SetActive, which reaches the parent first and then the
                                      // children in the order they were made.
                                      J().clear();
                                      root->gameObject()->SetActive(false);
                                    },
                                    {"root.OnDisable", "c1.OnDisable", "c2.OnDisable"}},
                      LifecycleCase{"DestroyIsDeferredToTheEndOfTheFrame",
                                    [](Harness& h) {
                                      auto* p = Make("a");
                                      h.Frames(1);
                                      // Only queues the object: it still gets its Update in the
                                      // following frame, and OnDisable and OnDestroy come after
                                      // that.
                                      engine::Destroy(p->gameObject());
                                      J().push_back("queued");
                                      h.Frames(1);
                                    },
                                    {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "queued", "a.Update",
                                     "a.OnDisable", "a.OnDestroy"}},
                      LifecycleCase{"DestroyInsideAwakeRunsNoStart",
                                    [](Harness& h) {
                                      auto* o = engine::GameObject::Create("a");
                                      // Added first, so the object is already queued when the
                                      // Probe arrives. The Probe still wakes, but the frame ends
                                      // its life without Start or Update.
                                      o->AddComponent<DestroySelfInAwake>();
                                      o->AddComponent<Probe>();
                                      h.Frames(2);
                                    },
                                    {"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}},
                      LifecycleCase{
                          "DisabledComponentGetsNoStartUntilEnabled",
                          [](Harness& h) {
                            auto* p = Make("a");
                            // Disabled before any frame has run, so Start is still owed; it is
                            // made up in the first frame after enabling, following a second
                            // OnEnable.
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
                                      // A real change, reported before the Update of the next
                                      // frame; the earlier call left only a plain Update in the
                                      // journal.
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
  // Destruction is only queued here, so both references still hold until the frame has ended.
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
  // Takes effect without a frame, and the child's reference empties although only the parent was
  // named.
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
  // Both components hear the quit before either is taken down; the teardown then runs newest
  // first, b before a.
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
  // Made before the Probe, so the exception comes earlier in the frame; two updates on the Probe
  // show that both frames carried on past it. The log line gives object path, component type, hook
  // and message.
  engine::GameObject::Create("Bad", parent)->AddComponent<Thrower>();
  auto* p = Make("after");
  h.Frames(2);
  EXPECT_TRUE(h.LogContains("Canvas/Bad: Thrower: Update: boom"));
  EXPECT_EQ(p->updates, 2);
}

TEST(GuardTest, APhaseHookThrowingAnythingIsLoggedAndTheFrameGoesOn) {
  Harness h;
  // An int is no std::exception and carries no message, so the log can only name the phase and say
  // "unknown exception".
  h.world().AddPhaseHook(engine::FramePhase::Tweens, [] { throw 42; });
  auto* p = Make("after");
  h.Frames(2);
  EXPECT_TRUE(h.LogContains("frame phase Tweens: unknown exception"));
  EXPECT_EQ(p->updates, 2);
}

// Throws from the hook named by `failIn`, after noting it as a Probe does.
const char* failIn = "";
class FailingProbe : public Probe {
 protected:
  void Awake() override {
    Fail("Awake", [this] { Probe::Awake(); });
  }
  void OnEnable() override {
    Fail("OnEnable", [this] { Probe::OnEnable(); });
  }
  void Start() override {
    Fail("Start", [this] { Probe::Start(); });
  }

 private:
  // Notes the hook before throwing, so the journal's last entry is the hook that failed.
  void Fail(const std::string& hook, const std::function<void()>& note) {
    note();
    if (hook == failIn) throw std::runtime_error("no child is numbered 2");
  }
};

class WakeFailureTest : public ::testing::TestWithParam<const char*> {};

// Runs once for each waking hook. After the failure the component must be unfindable and deaf to
// everything that follows, while its object lives on.
TEST_P(WakeFailureTest, DisablesTheComponentForGood) {
  Harness h;
  J().clear();
  // Has to be set before AddComponent, which already runs Awake and OnEnable.
  failIn = GetParam();
  auto* o = engine::GameObject::Create("Popup");
  engine::Ref<FailingProbe> ref(o->AddComponent<FailingProbe>());  // none at once if Awake or OnEnable failed
  h.Frames(2);
  EXPECT_FALSE(ref);
  EXPECT_EQ(o->GetComponent<FailingProbe>(), nullptr);
  // Searching by the base type must not turn up the failed component either.
  EXPECT_EQ(engine::FindObjectOfType<Probe>(), nullptr);
  EXPECT_TRUE(h.LogContains(std::string("Popup: FailingProbe: ") + GetParam() +
                            ": no child is numbered 2; FailingProbe is disabled"));

  // A copy of the journal at the failure. Everything below would normally trigger a hook:
  // enabling, losing focus, a frame, toggling the object, destroying it and quitting. None may add
  // an entry.
  std::vector<std::string> upToTheFailure = J();
  EXPECT_EQ(upToTheFailure.back(), std::string("Popup.") + GetParam());
  // Reached by position, since GetComponent no longer returns it.
  o->componentAt(1)->enabled(true);
  h.Focus(false);
  h.Frames(1);
  o->SetActive(false);
  o->SetActive(true);
  engine::Destroy(o);
  h.Frames(1);
  h.app().Shutdown();
  EXPECT_EQ(J(), upToTheFailure);
  // The variable is shared by all tests here, so it is put back for the next one.
  failIn = "";
}

INSTANTIATE_TEST_SUITE_P(Hooks, WakeFailureTest, ::testing::Values("Awake", "OnEnable", "Start"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
