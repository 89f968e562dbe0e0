/*
 * Builds a small asset folder on disk, points a Harness at it and compares the problems that
 * AssetChecks::Run returns. The fixture starts from one good scene and its list, and a test adds
 * or breaks files before it makes the Harness. The names given to Run choose the checks, and a
 * check's name stands in front of the problems it reports. The last test also lends WakeCheck a
 * factory for scratch worlds and reads from Probe's journal how far the objects were woken. The
 * extra check's flag and that factory outlive a test, so the tests that set them put them back.
 */
#include "engine/io/AssetChecks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/app/WakeCheck.h"
#include "engine/io/ComponentRegistry.h"
#include "support/Harness.h"
#include "support/Probe.h"

namespace {
namespace fs = std::filesystem;

using testing_support::Probe;

// Read when the check runs, not when it is registered, so a test can switch the problem on for a
// single run.
bool extraCheckFails = false;
ENGINE_REGISTER_ASSET_CHECK(TestExtra, [](std::vector<std::string>& problems) {
  if (extraCheckFails) problems.push_back("the extra check ran");
});

class AssetChecksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, which keeps the folders of this suite's tests apart.
    dir = fs::temp_directory_path() /
          ("towerpop-assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir / "Scenes");
    fs::create_directories(dir / "Prefabs");
    Write("Scenes/SceneList.json", R"({"scenes": ["Good"]})");
    Write("Scenes/Good.scene.json", R"({"objects": [{"name": "Camera"}]})");
  }
  void TearDown() override { fs::remove_all(dir); }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next line; an existing file is overwritten, and the folder must already exist.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
  bool Has(const std::vector<std::string>& problems, const std::string& text) {
    for (const auto& p : problems)
      if (p.find(text) != std::string::npos) return true;
    return false;
  }
  fs::path dir;
};

// The engine's own checks and this test's extra one; the game's need its assets.
std::vector<std::string> EngineChecks() {
  return engine::AssetChecks::Run({"Scenes", "Prefabs", "Animations", "TestExtra"});
}

TEST_F(AssetChecksTest, GoodAssetsHaveNoProblems) {
  testing_support::Harness h(dir.string());
  EXPECT_TRUE(EngineChecks().empty());
}

TEST_F(AssetChecksTest, NamesTheFileOfEachProblem) {
  Write("Scenes/Missing.scene.json",
        R"({"objects": [{"name": "Hero", "components": [{"type": "SpriteRenderer", "sprite": "Art/None"}]}]})");
  // The children array is opened but closed by a brace, so the text is not valid JSON.
  Write("Prefabs/Broken.prefab.json", "{\n  \"name\": \"Broken\",\n  \"children\": [\n}");
  extraCheckFails = true;
  testing_support::Harness h(dir.string());
  auto problems = EngineChecks();
  // Reset right after the run, so that later runs in this process do not report it.
  extraCheckFails = false;
  EXPECT_TRUE(Has(problems, "Missing.scene.json"));
  EXPECT_TRUE(Has(problems, "\"Art/None\""));
  EXPECT_TRUE(Has(problems, "Broken.prefab.json"));
  EXPECT_TRUE(Has(problems, "TestExtra: the extra check ran"));
  EXPECT_FALSE(Has(problems, "Good.scene.json"));
}

TEST_F(AssetChecksTest, AMissingOrWrongSceneListIsAProblem) {
  struct Case {
    const char* name;
    const char* list;  // null: no SceneList.json at all
    const char* problem;
  } cases[] = {
      {"none", nullptr, "no scene list (Scenes/SceneList.json)"},
      {"empty", R"({"scenes": []})", "SceneList.json: lists no scene, so the game has no start scene"},
      {"missing scene", R"({"scenes": ["Good", "Gone"]})", "lists \"Gone\", but there is no Scenes/Gone.scene.json"},
  };
  for (const auto& c : cases) {
    // SetUp wrote a good list; removing it first leaves the folder without one when c.list is
    // null.
    fs::remove(dir / "Scenes/SceneList.json");
    if (c.list) Write("Scenes/SceneList.json", c.list);
    testing_support::Harness h(dir.string());
    EXPECT_TRUE(Has(EngineChecks(), c.problem)) << c.name;
  }
}

// Fails the way a screen bound to a wrongly numbered child does.
class MisWired : public engine::Component {
 protected:
  // This text must come back word for word in the problem expected below.
  void Awake() override { throw std::runtime_error("no child is numbered 2"); }
};
ENGINE_REGISTER_COMPONENT(MisWired);

TEST_F(AssetChecksTest, TheWiringCheckWakesScenesWholeAndLonePrefabsThroughAwake) {
  Write("Scenes/Good.scene.json",
        R"({"objects": [{"name": "Camera", "components": [{"type": "Probe", "tag": "scene"}]}]})");
  // The component sits on a nested object, so the report has to give the path Canvas/Popup and not
  // just a name.
  Write("Scenes/Bad.scene.json", R"({"objects": [{"name": "Canvas", "children": [
          {"name": "Popup", "components": [{"type": "MisWired"}]}]}]})");
  Write("Prefabs/Lone.prefab.json", R"({"name": "Lone", "components": [{"type": "Probe", "tag": "lone"}]})");
  testing_support::Harness h(dir.string());
  // The wiring check wakes objects in a world of its own, here an Application on a headless
  // backend.
  engine::WakeCheck::SetScratchWorld([] {
    return std::make_unique<engine::Application>(std::make_unique<engine::HeadlessBackend>(),
                                                 engine::ApplicationConfig{});
  });
  // The journal is shared by all Probes in the process, so entries from earlier tests are dropped.
  Probe::Journal().clear();
  auto problems = engine::AssetChecks::Run({"Wiring"});
  engine::WakeCheck::SetScratchWorld({});
  // Comparing the whole list also proves that the good scene and the lone prefab gave no problem.
  EXPECT_EQ(problems, (std::vector<std::string>{"Wiring: " + (dir / "Scenes/Bad.scene.json").string() +
                                                ": Canvas/Popup: MisWired: Awake: no child is numbered 2; "
                                                "MisWired is disabled"}));
  auto& j = Probe::Journal();
  for (const char* hook : {"scene.Awake", "scene.OnEnable", "scene.Start", "scene.Update", "lone.Awake"})
    EXPECT_NE(std::find(j.begin(), j.end(), hook), j.end()) << hook;
  // A prefab on its own is taken through Awake and no further, while a scene runs up to Update.
  EXPECT_EQ(std::find(j.begin(), j.end(), "lone.OnEnable"), j.end());
}

}  // namespace
