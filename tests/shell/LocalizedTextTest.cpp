/*
 * Puts the component beside a Text label and checks that the caption is looked up from its id when
 * the object becomes active. A second test calls the load-time check directly with a good and a
 * bad id.
 */
#include "shell/LocalizedText.h"

#include <gtest/gtest.h>

#include "data/GlobalData.h"
#include "engine/io/AssetError.h"
#include "engine/io/LoadContext.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"

using testing_support::Harness;
using Lang = GlobalData::LanguageTable;

namespace {

TEST(LocalizedTextTest, WritesItsTextInThePlayersLanguageEachTimeItIsShown) {
  Harness h{Harness::GameAssets()};
  auto* caption = engine::GameObject::Create("Caption");
  caption->SetActive(false);
  auto* label = caption->AddComponent<engine::Text>();
  caption->AddComponent<LocalizedText>()->id = "LANG_BTN_SHOP";
  caption->SetActive(true);
  EXPECT_EQ(label->text(), "상점");
  GlobalData::UserData::CurrentLanguage(Lang::LANGUAGE::JPN);
  // The label is rewritten on activation, so the object is switched off and on to pick up the new
  // language.
  caption->SetActive(false);
  caption->SetActive(true);
  EXPECT_EQ(label->text(), "ショップ");
}

TEST(LocalizedTextTest, AnIdentifierThatNamesNoTextIsRefusedWhenTheSceneLoads) {
  Harness h{Harness::GameAssets()};
  engine::LoadContext ctx("Scenes/Main.scene.json");
  LocalizedText text;
  text.id = "LANG_BTN_SHOP";
  EXPECT_NO_THROW(text.Validate(ctx));
  text.id = "LANG_BTN_SHOOP";
  EXPECT_THROW(text.Validate(ctx), engine::AssetError);
}

}  // namespace
