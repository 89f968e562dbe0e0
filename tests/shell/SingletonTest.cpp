/*
 * Pins down how the two singleton bases find, create and lose their instance. Small test classes
 * derive from each base, some of them failing on purpose during set-up, and the tests ask for the
 * instance before and after frames, scene loads and a quit. A self-made MonoSingleton outlives
 * scene loads, while one placed in a scene, like a plain Singleton, goes with its scene. Identity
 * is followed with raw pointers and destruction with Ref, which turns false once its object is
 * gone.
 */
#include <gtest/gtest.h>

#include "engine/io/SceneManager.h"
#include "shell/MonoSingleton.h"
#include "shell/Singleton.h"
#include "support/Harness.h"

using testing_support::Harness;

namespace {

// Counts set-ups, so a test can tell a reused manager from one made again.
class TestManager : public MonoSingleton<TestManager> {
 public:
  // Static, so it carries over from one harness to the next; tests that read it set it to 0 first.
  static int initializations;

 protected:
  void OnInitialize() override {
    // The base set-up runs before the count, so a set-up that throws there is not counted.
    MonoSingleton::OnInitialize();
    ++initializations;
  }
};
int TestManager::initializations = 0;

class TestController : public Singleton<TestController> {};

// A manager whose set-up finds its scene broken.
class BrokenManager : public MonoSingleton<BrokenManager> {
 protected:
  void OnInitialize() override { throw std::runtime_error("no child is numbered 2"); }
};

class BrokenController : public Singleton<BrokenController> {
 protected:
  // Fails in Start instead of on waking, so the controller is returned at first and goes bad a
  // frame later.
  void Start() override { throw std::runtime_error("no child is numbered 4"); }
};

TEST(MonoSingletonTest, CreatesOneHostThatSurvivesLoadsAndInitialisesOnce) {
  Harness h;
  TestManager::initializations = 0;
  TestManager* a = TestManager::instance();
  EXPECT_EQ(TestManager::instance(), a);
  EXPECT_EQ(TestManager::initializations, 1);
  EXPECT_EQ(a->gameObject()->name(), "__TestManager");
  // Living in the scene that loads leave alone is what lets the self-made host survive the load
  // below.
  EXPECT_EQ(a->gameObject()->scene(), h.world().dontDestroyOnLoadScene());
  engine::SceneManager::LoadScene("Empty");
  h.Frames(1);
  EXPECT_EQ(TestManager::instance(), a);
}

TEST(MonoSingletonTest, APlacedManagerBecomesTheInstanceWithoutSurvivingLoads) {
  Harness h;
  TestManager::initializations = 0;
  auto* placed = engine::GameObject::Create("Managers")->AddComponent<TestManager>();
  EXPECT_EQ(TestManager::instance(), placed);
  EXPECT_EQ(TestManager::initializations, 1);
  // The raw pointer could not tell whether the manager died with its scene; the Ref can.
  engine::Ref<TestManager> ref(placed);
  engine::SceneManager::LoadScene("Empty");
  h.Frames(1);
  EXPECT_FALSE(ref);
  TestManager* next = TestManager::instance();  // made afresh, initialised again
  EXPECT_NE(next, nullptr);
  EXPECT_EQ(next->gameObject()->name(), "__TestManager");
  EXPECT_EQ(TestManager::initializations, 2);
}

TEST(MonoSingletonTest, ADuplicateDyingDoesNotTakeTheLiveManagerWithIt) {
  Harness h;
  TestManager* live = TestManager::instance();
  // Added while a live manager exists. Its destruction must not clear the shared instance, or the
  // next call would build another manager.
  auto* duplicate = engine::GameObject::Create("Stray")->AddComponent<TestManager>();
  engine::Destroy(duplicate->gameObject());
  h.Frames(1);
  EXPECT_EQ(TestManager::instance(), live);
}

TEST(MonoSingletonTest, ARestartAfterQuitInitialisesAFreshManager) {
  TestManager::initializations = 0;
  {
    Harness h;
    TestManager::instance();
    // Ends the first run inside its own block, so the second harness starts after the first is
    // gone.
    h.app().Shutdown();
  }
  Harness h;
  TestManager::instance();
  // The count is reset once, at the top, so it reads 1 + 1 = 2 over both runs.
  EXPECT_EQ(TestManager::initializations, 2);
}

TEST(MonoSingletonTest, AManagerWhoseWakeFailedReadsAsNoneAndIsNotMadeAgain) {
  // Covers both ways a broken manager can arise: made on demand, or already placed in the scene.
  for (bool placed : {false, true}) {
    Harness h;
    if (placed) engine::GameObject::Create("Managers")->AddComponent<BrokenManager>();
    EXPECT_EQ(BrokenManager::instance(), nullptr) << placed;
    // Asked twice on purpose: the second call must not build another host or log the notice again,
    // which the counts below check.
    EXPECT_EQ(BrokenManager::instance(), nullptr) << placed;
    // A host here is a root object with more than one component, looked for in the loaded scenes.
    int hosts = 0, notices = 0;
    for (engine::Scene* scene : h.world().loadedScenes())
      for (engine::GameObject* root : scene->GetRootGameObjects()) hosts += root->componentCount() > 1;
    for (const auto& line : h.log()) notices += line.find("BrokenManager is not available") != std::string::npos;
    EXPECT_EQ(hosts, 1) << placed;
    EXPECT_EQ(notices, 1) << placed;
  }
  Harness fresh;  // the next run makes it afresh (and it fails afresh)
  EXPECT_EQ(BrokenManager::instance(), nullptr);
  EXPECT_TRUE(fresh.LogContains("__BrokenManager: BrokenManager: Awake: no child is numbered 2"));
}

TEST(SingletonTest, AControllerWhoseStartFailedReadsAsNone) {
  Harness h;
  BrokenController* c = BrokenController::instance();
  // Start has not run yet, so the controller still counts as good; the frame that follows makes it
  // fail.
  ASSERT_NE(c, nullptr);
  h.Frames(1);
  EXPECT_EQ(BrokenController::instance(), nullptr);
  // A single root shows that asking again after the failure did not make a second object.
  EXPECT_EQ(h.world().activeScene()->rootCount(), 1);
}

TEST(SingletonTest, FindsTheScenesControllerOrMakesABareOneThatDiesWithTheScene) {
  Harness h;
  auto* placed = engine::GameObject::Create("UI")->AddComponent<TestController>();
  EXPECT_EQ(TestController::instance(), placed);
  engine::Ref<TestController> placedRef(placed);
  engine::SceneManager::LoadScene("Empty");
  h.Frames(1);
  EXPECT_FALSE(placedRef);
  TestController* bare = TestController::instance();
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->gameObject()->name(), "GameObject");
  EXPECT_EQ(bare->gameObject()->scene(), h.world().activeScene());
}

TEST(SingletonTest, QuitDestroysTheControllersObjectAtOnce) {
  Harness h;
  engine::Ref<TestController> c(TestController::instance());
  // No frame runs before the check, so a destruction put off to the end of the frame would fail
  // it.
  h.world().BroadcastQuit();
  EXPECT_FALSE(c);
}

}  // namespace
