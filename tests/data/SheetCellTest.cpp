/*
 * Builds cells from an integer, a float and text, and checks what each converts to and when a
 * conversion throws. A bare cell reports a failed conversion as std::invalid_argument. A cell read
 * by column name from a parsed row reports it as engine::AssetError, with the sheet, line and
 * column in the message.
 */
#include "data/SheetCell.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "data/CSVReader.h"
#include "engine/io/AssetError.h"

namespace {

TEST(SheetCell, ConvertsIntegersAndFloats) {
  const SheetCell minus7(std::int32_t{-7});
  EXPECT_EQ(minus7.ToInt(), -7);
  EXPECT_EQ(minus7.ToFloat(), -7.f);
  EXPECT_EQ(minus7.ToText(), "-7");

  // Halves go to the even neighbour.
  const std::vector<std::pair<float, std::int32_t>> rounding = {
      {2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {0.5f, 0}, {1.5f, 2}, {2.4f, 2}, {-2.6f, -3}, {2147483520.f, 2147483520}};
  for (const auto& [value, expected] : rounding) EXPECT_EQ(SheetCell(value).ToInt(), expected) << value;
  EXPECT_THROW(SheetCell(3e9f).ToInt(), std::invalid_argument);
  // The first float below -2^31, just as 2147483520 in the table is the last one below 2^31, so
  // both ends of the range are pinned.
  EXPECT_THROW(SheetCell(-2147483904.f).ToInt(), std::invalid_argument);
  EXPECT_EQ(SheetCell(1.07f).ToText(), "1.07");
}

TEST(SheetCell, ConvertsTextByReadingIt) {
  const SheetCell grouped(std::string("3,000"));
  // Grouping commas are refused in an integer but accepted in a float, so one text fails here and
  // reads as 3000 below.
  EXPECT_THROW(grouped.ToInt(), std::invalid_argument);
  EXPECT_EQ(grouped.ToFloat(), 3000.f);
  const SheetCell apostrophe(std::string("'1000"));
  EXPECT_THROW(apostrophe.ToInt(), std::invalid_argument);
  EXPECT_THROW(apostrophe.ToFloat(), std::invalid_argument);
  EXPECT_EQ(apostrophe.ToText(), "'1000");
}

TEST(SheetRow, BadCellsNameTheFileLineAndColumn) {
  auto rows = CSVReader::Parse("ID,COST\n\n1,'1000", "Sheet/Sheet_Test");
  ASSERT_EQ(rows.size(), 1u);
  auto expectError = [](auto read, const std::string& fragment) {
    try {
      read();
      ADD_FAILURE() << "no error for " << fragment;
    } catch (const engine::AssetError& e) {
      EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();
    }
  };
  expectError([&] { rows[0].ToInt("COST"); }, "Sheet/Sheet_Test line 3, column \"COST\": \"'1000\" is not an integer");
  expectError([&] { rows[0].ToFloat("COST"); }, "Sheet/Sheet_Test line 3, column \"COST\"");
  expectError([&] { rows[0].ToText("PRICE"); }, "Sheet/Sheet_Test line 3, column \"PRICE\": no such cell");
}

}  // namespace
