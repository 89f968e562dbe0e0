/*
 * Loads scenes and prefabs and checks what is in the world afterwards and what was logged. A
 * Harness is built at the start of a test, or after the test has written its own files to a
 * temporary folder, and frames then pass only when the test asks for them, so the moment of a swap
 * can be pinned down. Probe components write their lifecycle calls to one shared journal, which
 * gives the order of calls across objects. Broken input is expected to end in a false or null
 * result and a log line, never in an exception reaching the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/World.h"
#include "engine/io/Prefab.h"
#include "engine/io/Resources.h"
#include "engine/io/SceneManager.h"
#include "support/Harness.h"
#include "support/Probe.h"
#include "support/TempDir.h"

using testing_support::Harness;
using testing_support::Linker;
using testing_support::Probe;

namespace {

// Hands out a reference, so clearing it here clears the list the probes write to.
std::vector<std::string>& J() { return Probe::Journal(); }

TEST(SceneLoadTest, WakesDepthFirstInFileOrderThenStartsBeforeTheFirstUpdate) {
  Harness h;
  // The journal is shared between tests, so entries left by an earlier one must go first.
  J().clear();
  std::vector<std::string> atLoad;
  // Subscribed before the load, because the event fires while LoadScene runs.
  auto sub = h.world().sceneLoaded.Subscribe([&](const engine::Scene& s) { atLoad.push_back(s.name()); });
  h.LoadScene("Lifecycle");
  // A parent is both awake and enabled before its child begins, and a whole tree is finished
  // before the next root. No Start appears yet: it waits for the first frame.
  EXPECT_EQ(J(), (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable",
                                           "other.Awake", "other.OnEnable", "placed.Awake", "placed.OnEnable"}));
  EXPECT_EQ(atLoad, (std::vector<std::string>{"Lifecycle"}));
  // Index 0 is "Empty", as the async test below relies on.
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), 1);
  J().clear();
  h.Frames(1);
  EXPECT_EQ(J().front(), "root.Start");
}

TEST(SceneLoadTest, ResolvesReferencesAndAppliesPrefabOverrides) {
  Harness h;
  h.LoadScene("Lifecycle");
  auto* linker = engine::GameObject::Find("Root")->GetComponent<Linker>();
  ASSERT_TRUE(linker->target);
  // The reference crosses objects: the linker sits on Root and its target is the child below it.
  EXPECT_EQ(linker->target->path(), "Root/Child");
  EXPECT_EQ(linker->probe->tag, "other");
  auto* placed = engine::GameObject::Find("Placed");
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->GetComponents<Probe>().size(), 1u);  // the override changed the prefab's probe
  EXPECT_EQ(placed->GetComponent<Probe>()->tag, "placed");
  // FindChild also returns inactive children, so the object switched off can still be examined.
  EXPECT_FALSE(placed->FindChild("Inner")->activeSelf());
  EXPECT_FLOAT_EQ(placed->transform()->localPosition().x, 1.f);
}

TEST(SceneLoadTest, LoadReplacesAtTheEndOfTheFrameAndKeepsSurvivors) {
  Harness h;
  h.LoadScene("Lifecycle");
  auto* keeper = engine::GameObject::Create("__Keeper");
  engine::DontDestroyOnLoad(keeper);
  // A Ref turns false once its object is destroyed, where a raw pointer would be left dangling.
  // The keeper may stay a raw pointer because it outlives the swap.
  engine::Ref<engine::GameObject> root(engine::GameObject::Find("Root"));
  EXPECT_TRUE(engine::SceneManager::LoadScene("Empty"));
  EXPECT_FALSE(engine::SceneManager::LoadScene("Lifecycle"));  // one load pending at a time
  EXPECT_TRUE(h.LogContains("already loading"));
  // LoadScene has only queued the swap, so the old scene is still whole here.
  EXPECT_TRUE(root);
  h.Frames(1);
  EXPECT_FALSE(root);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Empty");
  // The same pointer is found again: the keeper was carried over, not created anew.
  EXPECT_EQ(engine::GameObject::Find("__Keeper"), keeper);
}

TEST(SceneLoadTest, AsyncLoadLandsAFrameLaterByNameOrBuildIndex) {
  for (bool byIndex : {false, true}) {
    Harness h;
    h.LoadScene("Lifecycle");
    EXPECT_TRUE(byIndex ? engine::SceneManager::LoadSceneAsync(0) : engine::SceneManager::LoadSceneAsync("Empty"));
    // One frame is not enough for an async load, though it is for LoadScene in the test above. The
    // second frame brings the new scene.
    h.Frames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Lifecycle") << byIndex;
    h.Frames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Empty") << byIndex;
  }
}

TEST(SceneLoadTest, ABuildIndexOutsideTheListIsLoggedAndLoadsNothing) {
  Harness h;
  h.LoadScene("Lifecycle");
  // Just past the end, since the list holds indexes 0 and 1; -1 tries the other side.
  EXPECT_FALSE(engine::SceneManager::LoadSceneAsync(2));
  EXPECT_FALSE(engine::SceneManager::LoadScene(-1));
  EXPECT_TRUE(h.LogContains("no scene with build index 2"));
  // Two frames, because an async load accepted by mistake would not show after one.
  h.Frames(2);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Lifecycle");
}

struct BrokenCase {
  const char* scene;
  const char* message;
};

// GoogleTest finds this by argument-dependent lookup and shows the scene name instead of the raw
// bytes of the struct. It has to stay in the namespace of BrokenCase for that.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.scene; }

class BrokenSceneTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenSceneTest, IsAClearMessageNamingTheFileAndObject) {
  Harness h;
  EXPECT_FALSE(engine::SceneManager::LoadNow(GetParam().scene));
  // The last log line is printed on failure; back() on an empty log would be undefined, hence the
  // check.
  EXPECT_TRUE(h.LogContains(GetParam().message)) << (h.log().empty() ? "" : h.log().back());
  // A failed load leaves no half-built objects behind.
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->rootCount(), 0);
}

// The expected texts are fragments of the log line. The scene name doubles as the test name, so it
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Errors, BrokenSceneTest,
    ::testing::Values(
        BrokenCase{"UnknownType", "UnknownType.scene.json: object A/B: unknown component type \"NoSuchThing\""},
        BrokenCase{"BadField", "BadField.scene.json: object A: component Probe has no field \"colour\""},
        BrokenCase{"BadValue", "BadValue.scene.json: object A: field Probe.tag: expected text"},
        BrokenCase{"Dangling", "Dangling.scene.json: object A: field Linker.target: no object at \"A/Nope\""},
        BrokenCase{"Syntax", "Syntax.scene.json:3:"}, BrokenCase{"Missing", "no scene named \"Missing\""},
        BrokenCase{"BadOverride", "BadOverride.scene.json: object Thing/Inner: \"active\" must be true or false"}),
    [](const auto& info) { return std::string(info.param.scene); });

// Files that once took the whole game down: a number beyond a double, in a scene and
// in the scene list, and children nested twenty thousand deep.
TEST(SceneLoadTest, FilesThatWouldCrashTheLoaderAreNamedErrorsAndTheGameGoesOn) {
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir.File("Scenes"));
  // The stream is a temporary, so the file is flushed and closed by the end of the statement,
  // before the loader reads it.
  auto write = [&](const std::string& name, const std::string& text) { std::ofstream(dir.File(name)) << text; };
  write("Scenes/SceneList.json", "{\"scenes\": [\"Big\", 1e400]}");
  write("Scenes/Big.scene.json", "{\"objects\": [\n  {\"name\": \"A\", \"x\": 1e400}]}");
  std::string open, close;
  // Each round opens one object and one array, so the text nests 40000 brackets deep.
  for (int i = 0; i < 20000; ++i) open += "{\"children\": [", close += "]}";
  write("Scenes/Deep.scene.json", "{\"objects\": [" + open + "{}" + close + "]}");

  // Built after the files are written, because the scene list is read during construction and its
  // error is already logged on the next line.
  Harness h(dir.path());
  EXPECT_TRUE(h.LogContains("SceneList.json:1: [json.exception.out_of_range.406] number overflow parsing '1e400'"));
  EXPECT_FALSE(engine::SceneManager::LoadNow("Big"));
  EXPECT_TRUE(h.LogContains("Big.scene.json:2: [json.exception.out_of_range.406]"));
  EXPECT_FALSE(engine::SceneManager::LoadNow("Deep"));
  EXPECT_TRUE(h.LogContains("Deep.scene.json:1: nested more than"));
  h.Frames(1);
  // The failed load still leaves an active scene under the name asked for, and a frame runs on it.
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Deep");
}

TEST(SceneLoadTest, ObjectsNestedBeyondTheLimitThroughPrefabsAreRefused) {
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir.File("Prefabs"));
  // Each prefab holds the next one five levels down: the tree grows past the limit
  // though no file nests deeply.
  for (int i = 0; i < 30; ++i) {
    // 30 prefabs of 5 levels each make at least 150 levels, above the limit of 128. The last one
    // holds a plain leaf, so the chain ends and depth, not a cycle, is what gets refused.
    std::string inner = i == 29 ? "{\"name\": \"Leaf\"}" : "{\"prefab\": \"Prefabs/P" + std::to_string(i + 1) + "\"}";
    for (int level = 0; level < 5; ++level) inner = "{\"name\": \"L\", \"children\": [" + inner + "]}";
    std::ofstream(dir.File("Prefabs/P" + std::to_string(i) + ".prefab.json")) << inner;
  }
  Harness h(dir.path());
  EXPECT_EQ(engine::Instantiate(engine::Resources::Load<engine::Prefab>("Prefabs/P0")), nullptr);
  EXPECT_TRUE(h.LogContains("objects nest more than 128 levels deep"));
}

TEST(PrefabTest, InstantiateNamesTheRootAfterThePrefabAndPlacesItBeforeAwake) {
  Harness h;
  auto prefab = engine::Resources::Load<engine::Prefab>("Prefabs/Thing");
  ASSERT_TRUE(prefab);
  EXPECT_EQ(engine::Resources::Load<engine::Prefab>("Prefabs/Thing"), prefab);  // cached
  auto* a = engine::Instantiate(prefab, {5, 0, 10}, {0, 0, 90});
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->name(), "Thing");
  EXPECT_FLOAT_EQ(a->transform()->position().z, 10.f);
  EXPECT_EQ(engine::GameObject::Create()->name(), "GameObject");
}

TEST(FindTest, PathsAddressSameNamedSiblingsByIndex) {
  Harness h;
  auto* root = engine::GameObject::Create("Board");
  // The tag records the order of creation, so a lookup can be told apart from its same-named
  // siblings.
  for (int i = 0; i < 3; ++i) engine::GameObject::Create("Row", root)->AddComponent<Probe>()->tag = std::to_string(i);
  // A path without an index means the first sibling of that name.
  EXPECT_EQ(engine::GameObject::Find("Board/Row")->GetComponent<Probe>()->tag, "0");
  EXPECT_EQ(engine::GameObject::Find("Board/Row[2]")->GetComponent<Probe>()->tag, "2");
  EXPECT_EQ(engine::GameObject::Find("Board/Row[3]"), nullptr);
  // Indexes follow the current order, not that of creation: moving the third row to the front
  // makes it the one a plain "Row" finds.
  root->child(2)->SetSiblingIndex(0);
  EXPECT_EQ(engine::GameObject::Find("Board/Row")->GetComponent<Probe>()->tag, "2");
  EXPECT_EQ(root->child(0)->GetSiblingIndex(), 0);
}

}  // namespace
