/*
 * Tests the helpers that treat an object's children as a numbered list, where a child named 5_B is
 * entry 5. Name parsing is checked on its own through a table of cases; the other tests build
 * small object trees and check mapping, showing, hiding and removal. Calls are made with both a
 * game object and its transform, which the helpers accept alike.
 */
#include <gtest/gtest.h>

#include "shell/TREE.h"
#include "support/Harness.h"
#include "support/Probe.h"

using testing_support::Harness;
using testing_support::Probe;

namespace {

// One name to parse. The first field becomes the test's name, so it must hold letters and digits
// alone and be unique; an empty number means the name has none.
struct NameCase {
  const char* what;
  const char* name;
  std::optional<int> number;
};

// Found by GoogleTest through the type's namespace; the quotes make leading and inner spaces
// visible in a failure.
void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

class ChildNumberTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ChildNumberTest, ReadsTheNumberBeforeTheFirstUnderscore) {
  EXPECT_EQ(TREE::NumberOf(GetParam().name), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ChildNumberTest,
    ::testing::Values(NameCase{"Zero", "0_Background", 0}, NameCase{"TwoDigitsAndMoreUnderscores", "12_Btn_Start", 12},
                      NameCase{"NothingAfterTheUnderscore", "3_", 3}, NameCase{"Negative", "-1_X", -1},
                      NameCase{"SpacesAroundTheNumber", " 7 _Spaced", 7}, NameCase{"PlusSign", "+4_Plus", 4},
                      NameCase{"NumberAfterTheUnderscore", "Btn_1", std::nullopt},
                      NameCase{"NothingBeforeTheUnderscore", "_5", std::nullopt},
                      NameCase{"NoUnderscore", "Title", std::nullopt}, NameCase{"ANumberAlone", "7", std::nullopt},
                      NameCase{"BeyondThirtyTwoBits", "99999999999_Big", std::nullopt},
                      NameCase{"SpaceInsideTheNumber", "1 2_Gap", std::nullopt}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(TREETest, MapsDirectChildrenInChildOrderSkippingThoseWithoutTheComponent) {
  Harness h;
  auto* panel = engine::GameObject::Create("Panel");
  // Out of numeric order on purpose, so child order and number order give different results.
  for (const char* n : {"5_B", "Decor", "2_A", "9_NoProbe"}) {
    auto* c = engine::GameObject::Create(n, panel);
    if (std::string(n) != "9_NoProbe") c->AddComponent<Probe>();
  }
  // Sits under 5_B, a level too deep, so its 7 must not appear in the map.
  engine::GameObject::Create("7_Grandchild", panel->child(0));
  auto objects = TREE::GetChildList<engine::GameObject>(panel);
  // Decor has no number and is skipped, which leaves 5, 2 and 9.
  ASSERT_EQ(objects.size(), 3u);
  EXPECT_EQ(objects.begin()->first, 5);  // child order, not number order
  EXPECT_EQ(objects[9]->name(), "9_NoProbe");
  EXPECT_FALSE(objects.contains(7));
  auto probes = TREE::GetChildList<Probe>(panel->transform());
  // Only 5 and 2 carry a Probe; 9 is left out without an error.
  EXPECT_EQ(probes.size(), 2u);
  EXPECT_FALSE(probes.contains(9));
  // Reading a missing number throws instead of adding an empty entry.
  EXPECT_THROW(probes.at(4), std::runtime_error);
}

TEST(TREETest, ADuplicateNumberStopsTheSetUpWithAnError) {
  Harness h;
  auto* panel = engine::GameObject::Create("Panel");
  engine::GameObject::Create("1_A", panel);
  engine::GameObject::Create("1_B", panel);
  ChildMap<engine::GameObject> dic;
  // Two children claim number 1, and neither may silently win.
  EXPECT_THROW(TREE::GetChildList(dic, panel), std::runtime_error);
}

TEST(TREETest, ShowAndHideKeepsTheRootAndRestoresEveryChild) {
  Harness h;
  auto* popup = engine::GameObject::Create("Popup");
  auto* a = engine::GameObject::Create("0_A", popup);
  auto* b = engine::GameObject::Create("1_B", popup);
  // Hidden beforehand to show that hiding does not remember earlier states: the later show turns
  // this child on as well.
  b->SetActive(false);
  EXPECT_TRUE(TREE::SetActiveChildObject(popup, false));
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_FALSE(a->activeSelf());
  EXPECT_TRUE(TREE::SetActiveChildObject(popup->transform(), true));
  EXPECT_TRUE(a->activeSelf());
  EXPECT_TRUE(b->activeSelf());
  // The cast picks an overload, since a bare nullptr would fit both the object and the transform
  // version. Null is answered with false, not a crash.
  EXPECT_FALSE(TREE::SetActiveChildObject(static_cast<engine::GameObject*>(nullptr), true));
  EXPECT_FALSE(TREE::RemoveAllChildObject(static_cast<engine::Transform*>(nullptr)));
}

TEST(TREETest, RemoveAllDestroysEveryChildAtTheEndOfTheFrame) {
  Harness h;
  auto* list = engine::GameObject::Create("List");
  for (int i = 0; i < 3; ++i) engine::GameObject::Create(std::to_string(i) + "_Item", list);
  EXPECT_TRUE(TREE::RemoveAllChildObject(list));
  // Still 3 right after the call, because the children are destroyed when the frame ends; code
  // that refills the list in the same frame sees old and new together.
  EXPECT_EQ(list->childCount(), 3);
  h.Frames(1);
  EXPECT_EQ(list->childCount(), 0);
}

}  // namespace
