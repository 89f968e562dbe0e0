#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "data/GlobalData.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "support/LogCapture.h"

// A fresh record and the tables built anew from the small test sheets (or, with
// `shipped`, from the game's own), forgotten again afterwards so that no other
// test sees them.
class SheetTablesFixture : public ::testing::Test {
 protected:
  void UseSheets(bool shipped) {
    engine::Resources::SetRoot(shipped ? TOWERPOP_SOURCE_ASSETS : TOWERPOP_TEST_FIXTURES "/assets");
    engine::Resources::ClearCache();
    GlobalData::ForgetTables();
  }
  void SetUp() override {
    engine::PlayerPrefs::OpenInMemory();
    log = std::make_unique<testing_support::LogCapture>();
    UseSheets(false);
  }
  void TearDown() override {
    GlobalData::ForgetTables();
    engine::Resources::ClearCache();
    log.reset();
    engine::PlayerPrefs::Close();
  }
  std::unique_ptr<testing_support::LogCapture> log;
};
