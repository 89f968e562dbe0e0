#include "data/SheetVerdict.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/GlobalData.h"
#include "engine/io/Resources.h"
#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;

// The shipped sheets (or the fixtures' broken ones) copied where a test may change
// them, found before the shipped assets (whose pictures the sheets name).
class SheetVerdictTest : public ::testing::Test {
 protected:
  void Use(const std::string& assets) {
    fs::copy(assets + "/Sheet", dir.File("Sheet"), fs::copy_options::recursive);
    Reindex();
  }
  void Reindex() {
    engine::Resources::SetRoots({dir.path(), TOWERPOP_SOURCE_ASSETS});
    GlobalData::ForgetTables();
  }
  std::string Verdict() { return dir.File("Sheet/SheetVerdict.txt"); }
  void TearDown() override { GlobalData::ForgetTables(); }

  testing_support::TempDir dir;
};

TEST_F(SheetVerdictTest, VouchesForTheSheetsItCheckedAndForNoOthers) {
  Use(TOWERPOP_SOURCE_ASSETS);
  EXPECT_FALSE(SheetVerdict::Vouches()) << "no verdict yet";
  auto problems = SheetVerdict::Write(Verdict());
  ASSERT_TRUE(problems.empty()) << problems.front();
  Reindex();
  EXPECT_TRUE(SheetVerdict::Vouches());
  std::ofstream(dir.File("Sheet/Sheet_Language.csv"), std::ios::app) << "\n";
  Reindex();
  EXPECT_FALSE(SheetVerdict::Vouches()) << "a sheet changed after the build is checked again";
}

TEST_F(SheetVerdictTest, ABrokenSheetLeavesNoVerdict) {
  Use(TOWERPOP_TEST_FIXTURES "/assets");
  std::ofstream(Verdict()) << "sound " << SheetVerdict::Digest() << "\n";  // left from an earlier build
  EXPECT_FALSE(SheetVerdict::Write(Verdict()).empty());
  EXPECT_FALSE(fs::exists(Verdict()));
}

}  // namespace
