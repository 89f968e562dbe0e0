/*
 * Breaks one shipped asset at a time and expects the launcher's asset check to fail with exactly
 * one problem that names the file and the object. Each case edits the parsed JSON, the result is
 * written to a temporary folder laid over the shipped assets, and the launcher's entry point runs
 * in this process with its output captured.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "launch/Launcher.h"
#include "support/TempDir.h"

namespace {

// A shipped file with one thing broken, laid over the shipped assets: the check
// runs the real game's scratch worlds on them.
struct BrokenCase {
  const char* name;
  // Relative to the assets root: the shipped file is read from this path and the broken copy is
  // written to the same path in the temporary folder.
  const char* file;
  std::function<void(nlohmann::json&)> breakIt;
  const char* problem;  // after "Wiring: <the broken file>: "
};

// googletest picks this overload to show a parameter, which gives a readable name in place of raw
// bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

// The first object of the tree, depth first, whose name starts with `prefix`.
nlohmann::json* Named(nlohmann::json& object, const std::string& prefix) {
  // An object without a name counts as having an empty one, which matches no prefix used here.
  if (object.value("name", "").rfind(prefix, 0) == 0) return &object;
  if (!object.contains("children")) return nullptr;
  for (auto& child : object["children"])
    if (auto* found = Named(child, prefix)) return found;
  return nullptr;
}

class CheckAssetsTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(CheckAssetsTest, AScreenWiredWrongFailsTheCheckByName) {
  const BrokenCase& c = GetParam();
  testing_support::TempDir dir;
  // An output stream does not create missing folders.
  std::filesystem::create_directories(std::filesystem::path(dir.File(c.file)).parent_path());
  nlohmann::json json = nlohmann::json::parse(std::ifstream(std::string(TOWERPOP_SOURCE_ASSETS) + "/" + c.file));
  c.breakIt(json);
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // check reads it.
  std::ofstream(dir.File(c.file)) << json.dump(1);

  // The temporary folder comes before the shipped assets, so that its broken file is the one
  // found.
  std::vector<std::string> args = {"towerpop", "--check-assets",       "--assets",
                                   dir.path(), TOWERPOP_SOURCE_ASSETS, TOWERPOP_GENERATED_ASSETS};
  std::vector<char*> argv;
  // These pointers lead into the strings of args, which must stay unchanged while argv is in use.
  for (auto& a : args) argv.push_back(a.data());
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  int exit = Launcher::Main(static_cast<int>(argv.size()), argv.data());
  std::string out = testing::internal::GetCapturedStdout();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(exit, 1);
  EXPECT_EQ(out, "assets: 1 problem(s)\n");
  // The whole text is compared, and the path in it shows that the broken copy was the one read.
  EXPECT_EQ(err, "Wiring: " + dir.File(c.file) + ": " + c.problem + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Wiring, CheckAssetsTest,
    ::testing::Values(
        BrokenCase{"PopupButtonsNumberedThree", "Prefabs/Popup_Yesno.prefab.json",
                   [](nlohmann::json& popup) { (*Named(popup, "2_"))["name"] = "3_Buttons"; },
                   "__Mgr_Popup/Popup_Yesno: Popup_Yesno: Awake: no child is numbered 2; Popup_Yesno is disabled"},
        BrokenCase{"TitleTapAreaWithoutAButton", "Scenes/Title.scene.json",
                   [](nlohmann::json& title) {
                     // A scene has several root objects, so each is searched and those without a
                     // match are skipped.
                     for (auto& root : title["objects"]) {
                       nlohmann::json* tapArea = Named(root, "4_");
                       if (!tapArea) continue;
                       auto& components = (*tapArea)["components"];
                       // erase returns the element after the removed one, so the iterator is moved
                       // on by hand only when a component is kept.
                       for (auto it = components.begin(); it != components.end();)
                         it = (*it)["type"] == "Button" ? components.erase(it) : it + 1;
                     }
                   },
                   "Canvas: Mgr_Title: Awake: Canvas/4_Btn has no Button; Mgr_Title is disabled"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
