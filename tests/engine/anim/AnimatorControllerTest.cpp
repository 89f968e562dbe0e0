/*
 * Checks how an animator controller comes out of its JSON file. Broken fixtures must be refused
 * with a message that names the file and the fault, and a good one must have its state, parameter
 * and clip names resolved. Load reports a fault by throwing, Check by returning a list of
 * problems, and the tests hold both to the same text.
 */
#include "engine/anim/AnimatorController.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/AssetError.h"
#include "engine/io/Resources.h"
#include "support/Harness.h"

namespace {

using engine::AnimatorController;
using engine::Resources;

// An empty result means that no AssetError was thrown, so the searches in the test below fail on
// it. Other exception types pass through.
std::string LoadError(const std::string& path) {
  try {
    Resources::Load<AnimatorController>(path);
  } catch (const engine::AssetError& e) {
    return e.what();
  }
  return "";
}

TEST(AnimatorController, BadFilesNameTheFileAndTheFault) {
  testing_support::Harness h;
  struct Case {
    const char* path;
    const char* fault;
  };
  const Case cases[] = {
      {"Anim/Bad/Syntax", "Syntax.controller.json:3:"},
      {"Anim/Bad/UnknownKey", "unknown property \"spede\""},
      {"Anim/Bad/MissingClip", "no clip at \"Anim/Clips/Nope\""},
      {"Anim/Bad/MissingState", "transition to a missing state \"Nowhere\""},
      {"Anim/Bad/UnknownParameter", "no parameter \"Ghost\""},
      {"Anim/Bad/BadClipRef", "Wobble.clip.json"},
      {"Anim/Bad/BadClipRef", "unknown animated property \"wobble\""},
      {"Anim/Bad/MissingDefault", "default state \"B\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    std::string error = LoadError(c.path);
    // "Anim/Bad/Syntax" becomes "Syntax.controller.json". For BadClipRef the message must hold
    // this name as well as that of the clip file.
    std::string file = std::string(c.path).substr(std::string(c.path).rfind('/') + 1) + ".controller.json";
    EXPECT_NE(error.find(file), std::string::npos) << error;
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    auto problems = AnimatorController::Check(c.path);
    // Stops here on any other count, since problems[0] must exist for the next line.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], error);
  }
}

TEST(AnimatorController, CheckFindsMissingSpritesAndPassesSoundFiles) {
  testing_support::Harness h;
  EXPECT_TRUE(AnimatorController::Check("Anim/Machine").empty());
  auto problems = AnimatorController::Check("Anim/Bad/MissingSprite");
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("no sprite at \"Anim/Sprites/none\""), std::string::npos) << problems[0];
  // A controller that does not exist counts as one problem; Check does not throw for it.
  EXPECT_EQ(AnimatorController::Check("Anim/Nothing").size(), 1u);
}

TEST(AnimatorController, ResolvesNamesWhenItLoads) {
  testing_support::Harness h;
  auto c = Resources::Load<AnimatorController>("Anim/Machine");
  ASSERT_TRUE(c);
  ASSERT_EQ(c->layers().size(), 1u);
  const auto& layer = c->layers()[0];
  EXPECT_EQ(layer.states[layer.defaultState].name, "Rest");
  EXPECT_EQ(c->StateIndex(0, "Top"), 7);
  EXPECT_EQ(c->ParameterIndex("N"), 3);
  EXPECT_EQ(layer.states[7].clip->events().front().function, "Mark");
  EXPECT_EQ(layer.states[7].clip->events().front().argument, "start") << "events sorted by time";
}

}  // namespace
