/*
 * Runs lifecycle callbacks that destroy, hide, add or load things while the engine is still inside
 * the call that invoked them. Hook turns lifecycle methods into std::function slots, so a
 * parameterised case is a small tree of Hooks plus one lambda, and it passes when its action and
 * two more frames run to the end. The single tests after them compare call counts, scene state or
 * the log instead. A test builds its Harness before it creates objects, because GameObject::Create
 * is static and is handed no world.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "engine/io/SceneManager.h"
#include "engine/routine/WaitForSignal.h"
#include "support/Harness.h"

using testing_support::Harness;

namespace {

// A component whose hooks run whatever a case gives them; counts each call.
class Hook : public engine::Component {
 public:
  // An empty slot is allowed: Run then just counts the call.
  std::function<void(Hook*)> onAwake, onEnable, onStart, onDisable, onDestroy;
  int awakes = 0, enables = 0, starts = 0, updates = 0, disables = 0;

 protected:
  void Awake() override { Run(onAwake, awakes); }
  void OnEnable() override { Run(onEnable, enables); }
  void Start() override { Run(onStart, starts); }
  void Update() override { ++updates; }
  void OnDisable() override { Run(onDisable, disables); }
  void OnDestroy() override {
    // Run needs a counter to bind to, and no test reads a number of destroys, so a local takes the
    // increment.
    int unused = 0;
    Run(onDestroy, unused);
  }

 private:
  void Run(const std::function<void(Hook*)>& f, int& count) {
    // Counted before the callback, so the call is on record even if the callback destroys this
    // component; no member is read once f has returned.
    ++count;
    if (f) f(this);
  }
};

// AddComponent runs Awake before it returns, so a callback set on the returned Hook is too late
// for that first Awake.
Hook* MakeHook(const char* name, engine::GameObject* parent = nullptr) {
  return engine::GameObject::Create(name, parent)->AddComponent<Hook>();
}

// Callbacks that destroy, hide or add things while the engine walks the tree;
// each must neither touch freed memory (the asan preset runs these) nor skip a call.
struct ReentrancyCase {
  // Becomes the last part of the test's name, so it must be unique in the list and hold only
  // characters gtest accepts there.
  const char* name;
  std::function<void(Harness&)> act;
};

// Found by gtest through argument-dependent lookup; without it a failure would print the parameter
// as raw bytes.
void PrintTo(const ReentrancyCase& c, std::ostream* os) { *os << c.name; }

class ReentrancyTest : public ::testing::TestWithParam<ReentrancyCase> {};

TEST_P(ReentrancyTest, TheFrameGoesOn) {
  Harness h;
  GetParam().act(h);
  // Two further frames make the engine walk the tree again after the action, where a pointer left
  // behind to a destroyed object would be used.
  h.Frames(2);
  SUCCEED();
}

INSTANTIATE_TEST_SUITE_P(
    Walks, ReentrancyTest,
    ::testing::Values(ReentrancyCase{"StartDestroysAnotherPendingComponent",
                                     [](Harness& h) {
                                       Hook* a = MakeHook("A");
                                       engine::GameObject* b = MakeHook("B")->gameObject();
                                       // A and B both still wait for their Start here, so B
                                       // vanishes while the pending starts are being run.
                                       a->onStart = [b](Hook*) { engine::DestroyImmediate(b); };
                                       h.world().RunPendingStarts();
                                     }},
                      ReentrancyCase{"OnEnableDestroysAChild",
                                     [](Harness&) {
                                       Hook* p = MakeHook("P");
                                       engine::GameObject* child = MakeHook("C", p->gameObject())->gameObject();
                                       // The callback can be set only once MakeHook has returned,
                                       // so the object is hidden and shown again to get an
                                       // OnEnable that runs it.
                                       p->gameObject()->SetActive(false);
                                       p->onEnable = [child](Hook*) { engine::DestroyImmediate(child); };
                                       p->gameObject()->SetActive(true);
                                     }},
                      ReentrancyCase{"OnDisableDestroysAChild",
                                     [](Harness&) {
                                       Hook* p = MakeHook("P");
                                       engine::GameObject* child = MakeHook("C", p->gameObject())->gameObject();
                                       // The child goes away while SetActive(false) is still
                                       // working on the subtree that holds it.
                                       p->onDisable = [child](Hook*) { engine::DestroyImmediate(child); };
                                       p->gameObject()->SetActive(false);
                                     }},
                      ReentrancyCase{"AChildsOnDestroyDestroysItsParent",
                                     [](Harness&) {
                                       Hook* p = MakeHook("P");
                                       Hook* c = MakeHook("C", p->gameObject());
                                       engine::GameObject* parent = p->gameObject();
                                       // Destroying the parent takes its children along, so this
                                       // comes back to the child whose destruction is already
                                       // under way.
                                       c->onDestroy = [parent](Hook*) { engine::DestroyImmediate(parent); };
                                       engine::DestroyImmediate(c->gameObject());
                                     }},
                      ReentrancyCase{"AComponentsOnDestroyDestroysItsObject",
                                     [](Harness&) {
                                       Hook* a = MakeHook("A");
                                       // The object owns the component that is being destroyed, so
                                       // the inner destroy meets the same component a second time.
                                       a->onDestroy = [](Hook* self) { engine::DestroyImmediate(self->gameObject()); };
                                       engine::DestroyImmediate(a);
                                     }},
                      ReentrancyCase{"OnDestroyAddsAChildToTheDyingObject",
                                     [](Harness&) {
                                       Hook* a = MakeHook("A");
                                       engine::GameObject* o = a->gameObject();
                                       // The new child is attached after its parent's teardown has
                                       // begun, so the teardown must cope with a child list that
                                       // grows.
                                       a->onDestroy = [o](Hook*) { MakeHook("Late", o); };
                                       engine::DestroyImmediate(o);
                                     }}),
    [](const auto& info) { return info.param.name; });

class SelfDestroyingAwake : public engine::Component {
 protected:
  void Awake() override { engine::DestroyImmediate(gameObject()); }
};

TEST(ReentrancyTest, AddComponentReturnsNoneWhenItsAwakeDestroyedTheObject) {
  Harness h;
  // Awake runs inside AddComponent, so the component is already gone when the call returns, and
  // any pointer but null would dangle.
  EXPECT_EQ(engine::GameObject::Create("O")->AddComponent<SelfDestroyingAwake>(), nullptr);
}

class HidesInAwake : public Hook {
 protected:
  void Awake() override {
    // The override hides Hook::Awake, so it is called by hand to keep the count; the object is
    // then hidden before its OnEnable is due.
    Hook::Awake();
    gameObject()->SetActive(false);
  }
};

TEST(ReentrancyTest, AnObjectHiddenInAwakeGetsOnEnableStartAndUpdateWhenShown) {
  Harness h;
  auto* o = engine::GameObject::Create("Popup");
  auto* popup = o->AddComponent<HidesInAwake>();
  EXPECT_EQ(popup->enables, 0);
  o->SetActive(true);
  // One frame is enough for both Start and the first Update, as the counts below require.
  h.Frames(1);
  EXPECT_EQ(popup->enables, 1);
  EXPECT_EQ(popup->starts, 1);
  EXPECT_EQ(popup->updates, 1);
}

TEST(ReentrancyTest, ADestroyInOnDisableDoesNotSkipTheNextComponent) {
  Harness h;
  auto* o = engine::GameObject::Create("O");
  Hook* vanish = o->AddComponent<Hook>();
  Hook* next = o->AddComponent<Hook>();
  // The first component removes itself during the walk; a loop by index over a shrinking list
  // would then step past the second one.
  vanish->onDisable = [](Hook* self) { engine::DestroyImmediate(self); };
  h.Frames(1);
  o->SetActive(false);
  EXPECT_EQ(next->disables, 1);
  // The count is taken after hiding, so the next frame shows whether a hidden component still gets
  // Update.
  int updates = next->updates;
  h.Frames(1);
  EXPECT_EQ(next->updates, updates);
}

TEST(ReentrancyTest, SwitchingOnDuringABuildWakesNothingBeforeTheBuildEnds) {
  Harness h;
  h.world().BeginConstruction();
  auto* o = engine::GameObject::Create("O");
  Hook* hook = o->AddComponent<Hook>();
  // Off and on again is a change that would normally run hooks; during construction they must wait
  // for EndConstruction, and then run once, not twice.
  o->SetActive(false);
  o->SetActive(true);
  EXPECT_EQ(hook->awakes, 0);
  h.world().EndConstruction();
  EXPECT_EQ(hook->awakes, 1);
  EXPECT_EQ(hook->enables, 1);
}

TEST(ReentrancyTest, ASignalFiredWhileTheWaitIsArmedResumesAfterItSuspends) {
  Harness h;
  Hook* host = MakeHook("H");
  bool reached = false;
  // The flag is passed as a parameter because parameters are copied into the coroutine frame,
  // while captures would live in the lambda, a temporary that dies with this statement.
  host->StartCoroutine([](bool* r) -> engine::Routine {
    // Wakes the routine from inside the arming callback, before it has finished suspending, so the
    // wake has to be remembered rather than dropped.
    co_await engine::WaitForSignal([](engine::RoutineId id) { engine::World::Current().routines().Wake(id); });
    *r = true;
  }(&reached));
  // No frame is run in between: the routine must have resumed by the time StartCoroutine returns.
  EXPECT_TRUE(reached);
}

class LoadsInOnDestroy : public engine::Component {
 protected:
  void OnDestroy() override { engine::SceneManager::LoadScene("Lifecycle"); }
};

TEST(ReentrancyTest, ALoadAskedByTheOutgoingScenesTeardownIsRefused) {
  Harness h;
  h.LoadScene("Empty");
  engine::GameObject::Create("Leaver")->AddComponent<LoadsInOnDestroy>();
  // Replaces the scene that holds Leaver, whose OnDestroy then asks for "Lifecycle" in the middle
  // of the switch.
  engine::SceneManager::LoadScene("Empty");
  h.Frames(2);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Empty");
  EXPECT_FALSE(engine::SceneManager::loadPending());
  EXPECT_TRUE(h.LogContains("asked while the outgoing scene is torn down"));
}

TEST(ReentrancyTest, APendingLoadDiesWithItsWorld) {
  {
    Harness h;
    // No frame follows, so the load is still pending when the Harness goes out of scope; a request
    // left in the static SceneManager would show up in the next world.
    engine::SceneManager::LoadScene("Empty");
  }
  Harness h;
  EXPECT_FALSE(engine::SceneManager::loadPending());
  EXPECT_TRUE(engine::SceneManager::LoadScene("Empty"));
}

}  // namespace
