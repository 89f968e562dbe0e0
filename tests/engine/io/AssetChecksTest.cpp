#include "engine/io/AssetChecks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/Harness.h"

namespace {
namespace fs = std::filesystem;

bool extraCheckFails = false;
ENGINE_REGISTER_ASSET_CHECK(TestExtra, [](std::vector<std::string>& problems) {
  if (extraCheckFails) problems.push_back("the extra check ran");
});

class AssetChecksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("towerpop-assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir / "Scenes");
    fs::create_directories(dir / "Prefabs");
    Write("Scenes/SceneList.json", R"({"scenes": ["Good"]})");
    Write("Scenes/Good.scene.json", R"({"objects": [{"name": "Camera"}]})");
  }
  void TearDown() override { fs::remove_all(dir); }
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
  Write("Prefabs/Broken.prefab.json", "{\n  \"name\": \"Broken\",\n  \"children\": [\n}");
  extraCheckFails = true;
  testing_support::Harness h(dir.string());
  auto problems = EngineChecks();
  extraCheckFails = false;
  EXPECT_TRUE(Has(problems, "Missing.scene.json"));
  EXPECT_TRUE(Has(problems, "\"Art/None\""));
  EXPECT_TRUE(Has(problems, "Broken.prefab.json"));
  EXPECT_TRUE(Has(problems, "TestExtra: the extra check ran"));
  EXPECT_FALSE(Has(problems, "Good.scene.json"));
}

}  // namespace
