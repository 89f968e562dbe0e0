/*
 * Checks that the ellipsis character becomes three full stops in Latin text or when it stands
 * alone, and stays as it is beside Japanese or Korean letters, whether they come before or after
 * it.
 */
#include "engine/backend/media/LatinEllipsis.h"

#include <gtest/gtest.h>

namespace {

TEST(LatinEllipsisTest, AnEllipsisInLatinTextSitsOnTheBaselineAndKeepsItsOwnInCjkText) {
  // One literal is split before "and so" because the hex escape would otherwise take in the letter
  // a.
  struct Case {
    const char* text;
    const char* shown;
  } cases[] = {
      {"Loading\xE2\x80\xA6", "Loading..."},
      {"Wait\xE2\x80\xA6 and see\xE2\x80\xA6", "Wait... and see..."},
      {"\xE2\x80\xA6"
       "and so",
       "...and so"},
      {"\xE2\x80\xA6", "..."},
      {"\xE8\xAA\xAD\xE3\x81\xBF\xE8\xBE\xBC\xE3\x81\xBF\xE4\xB8\xAD\xE2\x80\xA6",
       "\xE8\xAA\xAD\xE3\x81\xBF\xE8\xBE\xBC\xE3\x81\xBF\xE4\xB8\xAD\xE2\x80\xA6"},      // 読み込み中…
      {"\xEB\xA1\x9C\xEB\x94\xA9\xE2\x80\xA6", "\xEB\xA1\x9C\xEB\x94\xA9\xE2\x80\xA6"},  // 로딩…
      {"\xE2\x80\xA6\xE3\x81\x82", "\xE2\x80\xA6\xE3\x81\x82"},                          // …あ
      {"Caf\xC3\xA9\xE2\x80\xA6", "Caf\xC3\xA9..."},
      {"no ellipsis", "no ellipsis"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::WithLatinEllipses(c.text), c.shown) << c.text;
}

}  // namespace
