/*
 * Checks how a floor turns its gauge into gold, how level-ups are paid for, and what the floor's
 * board, gauge and gain effect show. The tests put seconds into a record's floor_gauge and then
 * call Calculate, which pays the whole cycles, leaves the rest in the gauge and returns the amount
 * before the income bonus. Setting a gauge can itself pay if the gauge was last drawn full, so the
 * order of such writes matters. Stored levels start at 1, while the board shows one less.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "data/Util.h"
#include "engine/io/PlayerPrefs.h"
#include "shell/Mgr_Popup.h"
#include "tower/Mgr_Floor_Addon.h"
#include "tower/TowerScene.h"

using testing_support::TowerScene;
using Block = GlobalData::UserData::Resources::Block;
using Skill = GlobalData::SkillTable::SkillID;

namespace {

// The main screen with `built` floors and the idle clock stopped; `before` writes
// the record the screen opens on.
struct Tower : TowerScene {
  // `before` runs ahead of Open so that the screen draws from the record it wrote. With the clock
  // stopped, gauges change only when a test changes them.
  explicit Tower(int built = 6, const std::function<void()>& before = {}) {
    if (before) before();
    Open(built);
    StopClock();
  }
  // The floor's own dic_root is keyed by part, unlike the manager's dic_root, which is keyed by
  // floor number.
  engine::GameObject* child(int n, Floor_Addon::ROOT part) const { return floor(n)->dic_root[static_cast<int>(part)]; }
  bool lvBoardPart(int n, Floor_Addon::LVBOARD part) const {
    // Asks for activeInHierarchy, so a part under a hidden board counts as hidden too.
    return floor(n)->dic_LvBoard[static_cast<int>(part)]->activeInHierarchy();
  }
};

TEST(FloorAddonTest, LevelUpNeedsMoreGoldThanThePriceAndWritesGoldAndLevelTogether) {
  struct Case {
    const char* name;
    int extra;  // gold above the price of floor 2's next level (100)
    bool buys;
  } cases[] = {{"equal balance", 0, false}, {"one gold more", 1, true}};
  for (const auto& c : cases) {
    Tower t;
    // With 100 gold the price is only matched and nothing happens; with 101 the level is bought
    // and 1 gold is left.
    GlobalData::UserData::Resources::Coin(100 + c.extra);
    int before = t.sounds();
    t.h.Tap("Canvas/0_Main/Tower/3_BuildingAddons/2_Floor/0_LvBoard");
    EXPECT_EQ(TowerScene::record(2).floor_level(), c.buys ? 2 : 1) << c.name;
    EXPECT_EQ(TowerScene::coin(), c.buys ? c.extra : 100) << c.name;
    // The board shows the stored level less one: stored level 2 reads "1", and the price of the
    // next level goes from 100 to 200.
    EXPECT_EQ(t.floor(2)->txt_lv->text(), c.buys ? "1" : "0") << c.name;
    EXPECT_EQ(t.floor(2)->txt_lvcost->text(), c.buys ? "200" : "100") << c.name;
    EXPECT_EQ(t.sounds(), before + (c.buys ? 1 : 0)) << c.name;
    auto* effect = t.child(2, Floor_Addon::ROOT::LVUPEFFECT)->GetComponent<ImageAnim>();
    EXPECT_EQ(effect->isrun, c.buys) << c.name;
  }
}

TEST(FloorAddonTest, ALevelUpThatFailsHalfwayKeepsNeitherTheGoldNorTheLevel) {
  Tower t;
  GlobalData::UserData::Resources::Coin(1000);
  // The handler throws while the level is being changed; the gold and the level must both read as
  // they did before the call.
  auto fail = GlobalData::DataTable::OnFloorLevelChange.Subscribe([](int, int) { throw std::runtime_error("crash"); });
  EXPECT_THROW(t.floor(2)->LevelUp(), std::runtime_error);
  EXPECT_EQ(TowerScene::coin(), 1000);
  EXPECT_EQ(TowerScene::record(2).floor_level(), 1);
}

// Floor 2: 4 s a cycle, 10 gold a cycle at stored level 1.
TEST(FloorAddonTest, WholeCyclesArePaidAndTheRestKept) {
  struct Case {
    const char* name;
    float gauge;
    int paid;
    float kept;
  } cases[] = {
      {"exactly one cycle is not yet one", 4, 0, 4},
      {"just over one cycle", 4.5f, 10, 0.5f},
      {"two and a half cycles", 10, 20, 2},
      {"below zero", -3, 0, -3},
  };
  // A cycle is paid only while the gauge is strictly above 4. From 10 two cycles go, 10 - 4 - 4 =
  // 2, and pay 20; at exactly 4 nothing is paid and the gauge stays full.
  for (const auto& c : cases) {
    Tower t;
    TowerScene::record(2).floor_gauge(c.gauge);
    EXPECT_EQ(t.floor(2)->Calculate(), c.paid) << c.name;
    EXPECT_EQ(TowerScene::coin(), c.paid) << c.name;
    EXPECT_FLOAT_EQ(TowerScene::record(2).floor_gauge(), c.kept) << c.name;
  }
}

// The count taken away one cycle at a time, in the gauge's own float arithmetic.
int CyclesBySubtraction(float g, float T) {
  int cycles = 0;
  // The strict comparison leaves a full gauge standing: 20 with cycles of 10 counts one and keeps
  // 10, while 20.02 counts two.
  while (g > T) {
    g -= T;
    ++cycles;
  }
  return cycles;
}

TEST(FloorAddonTest, LongAbsencesCountTheCyclesRepeatedSubtractionCounts) {
  Tower t;
  // The values sit on and just beside whole multiples of the cycles, up to twenty hours (72000 s),
  // where a plain division could be one cycle off. Near 72000 floats are 1/128 apart, so 71999.99
  // and 72000.02 still differ from 72000.
  const float gauges[] = {0.5f, 20, 20.02f, 59.99f, 60, 60.02f, 150, 3599.98f, 71999.99f, 72000, 72000.02f, 72030};
  for (int n : {3, 4, 6}) {  // cycles of 10, 20 and 60 s
    const float T = static_cast<float>(TowerScene::record(n).floor_cost_gaintimer());
    const BigInteger yield = TowerScene::record(n).floor_cost_gain();
    for (float g : gauges) {
      TowerScene::record(n).floor_gauge(0);  // drawn empty, so setting the gauge pays nothing
      TowerScene::record(n).floor_gauge(g);
      EXPECT_EQ(t.floor(n)->Calculate(), yield * CyclesBySubtraction(g, T)) << "floor " << n << ", gauge " << g;
    }
  }
}

TEST(FloorAddonTest, AGaugePaysOnlyAtTheChangeAfterItWasDrawnFull) {
  Tower t;
  auto& gauge = TowerScene::record(2);
  gauge.floor_gauge(4);  // drawn full
  EXPECT_FLOAT_EQ(t.floor(2)->img_gauge->fillAmount(), 1);
  gauge.floor_gauge(4);  // full, but not over: no whole cycle
  EXPECT_EQ(TowerScene::coin(), 0);
  // The gauge was last drawn full, so this change pays by itself without a call to Calculate. One
  // cycle of 4 goes, 0.25 stays, and the bar shows 0.25 / 4 = 0.0625.
  gauge.floor_gauge(4.25f);
  EXPECT_EQ(TowerScene::coin(), 10);
  EXPECT_FLOAT_EQ(gauge.floor_gauge(), 0.25f);
  EXPECT_FLOAT_EQ(t.floor(2)->img_gauge->fillAmount(), 0.0625f);
}

// Floor 1 exchanges one block a cycle at its price times the tower's height
// (3 here), times the income bonus (1.5 with the first income skill).
TEST(FloorAddonTest, FloorOneExchangesHeldBlocks) {
  struct Case {
    const char* name;
    int a, b;  // blocks A (10) and B (30) held
    bool incomeSkill;
    float gauge;
    int left;  // blocks left
    int base, paid;
  } cases[] = {
      {"no block", 0, 0, false, 3.5f, 0, 0, 0},
      {"one kind", 5, 0, false, 3.5f, 2, 90, 90},
      {"with the income skill", 5, 0, true, 3.5f, 2, 90, 135},
      {"fewer blocks than cycles", 2, 0, false, 3.5f, 0, 60, 60},
  };
  // A gauge of 3.5 holds three cycles of 1 s. Three blocks A at 10 on a tower of three floors make
  // 3 * 10 * 3 = 90, and 135 with the bonus. Two blocks make only 60.
  for (const auto& c : cases) {
    Tower t(3);
    Block::Count(Block::ID::A, c.a);
    Block::Count(Block::ID::B, c.b);
    GlobalData::SkillTable::Skills().at(Skill::SKILL_06_001).isAcheive(c.incomeSkill);
    TowerScene::record(1).floor_gauge(c.gauge);
    // The returned amount leaves the bonus out, while the balance below includes it.
    EXPECT_EQ(t.floor(1)->Calculate(), c.base) << c.name;
    EXPECT_EQ(TowerScene::coin(), c.paid) << c.name;
    EXPECT_EQ(Block::Count(Block::ID::A) + Block::Count(Block::ID::B), c.left) << c.name;
    // Cycles without a block to exchange are used up as well, so time is not saved for blocks that
    // arrive later.
    EXPECT_FLOAT_EQ(TowerScene::record(1).floor_gauge(), 0.5f) << c.name << ": every cycle is drained";
  }
}

TEST(FloorAddonTest, FloorOneDrawsAmongTheKindsHeldAndPaysEachDrawnPrice) {
  Tower t(1);
  Block::Count(Block::ID::A, 30);
  Block::Count(Block::ID::E, 30);
  // Forty cycles against 30 blocks of a kind: at least 10 must come from each kind, so the two
  // checks for more than zero cannot fail by an unlucky draw.
  TowerScene::record(1).floor_gauge(40.5f);
  BigInteger base = t.floor(1)->Calculate();
  int tookA = 30 - Block::Count(Block::ID::A), tookE = 30 - Block::Count(Block::ID::E);
  EXPECT_EQ(tookA + tookE, 40);
  EXPECT_GT(tookA, 0);
  EXPECT_GT(tookE, 0);
  // With a single floor the height factor is 1, so each block counts at its plain price of 10 or
  // 150.
  EXPECT_EQ(base, tookA * 10 + tookE * 150);
  EXPECT_EQ(Block::Count(Block::ID::B), 0);
}

TEST(FloorAddonTest, APayoutThatFailsHalfwayKeepsItsBlocks) {
  Tower t(1);
  Block::Count(Block::ID::C, 10);
  int changes = 0;
  auto fail = Block::OnChangeBlock.Subscribe([&](int) {
    // Five cycles are due and the third block change throws, so blocks had already been taken by
    // then. All ten must be there again and no gold paid.
    if (++changes == 3) throw std::runtime_error("crash");
  });
  TowerScene::record(1).floor_gauge(5.5f);
  EXPECT_THROW(t.floor(1)->Calculate(), std::runtime_error);
  EXPECT_EQ(Block::Count(Block::ID::C), 10);
  EXPECT_EQ(TowerScene::coin(), 0);
}

TEST(FloorAddonTest, TheGainEffectShowsTheBaseAmountThenRests) {
  Tower t;
  GlobalData::SkillTable::Skills().at(Skill::SKILL_06_001).isAcheive(true);
  int before = t.sounds();
  TowerScene::record(3).floor_gauge(20.5f);  // two cycles of 100
  t.floor(3)->Calculate();
  // 200 with the bonus of 1.5 is 300 in the balance, while the floating text shows the 200.
  EXPECT_EQ(TowerScene::coin(), 300);
  EXPECT_EQ(t.sounds(), before + 1);
  t.h.Frames(1);
  auto& text = *t.floor(3)->txt_gaingold;
  EXPECT_EQ(text.text(), "+200");
  EXPECT_EQ(text.color(), engine::Color::Yellow());
  // By now the effect has run out: the text is empty and the sum it was showing is back at zero,
  // so a later gain does not add to it.
  t.h.Seconds(1.6);
  EXPECT_EQ(text.text(), "");
  EXPECT_EQ(t.floor(3)->CurGainCost, 0);
  EXPECT_FALSE(t.floor(3)->GainSeq.IsPlaying());
}

TEST(FloorAddonTest, TheLevelBoardFollowsTheLevel) {
  struct Case {
    const char* name;
    int floor, storedLevel;
    bool board, clickable, mark;
  } cases[] = {
      {"floor 1 has none", 1, 1, false, true, true},
      {"a fresh floor", 2, 1, true, true, true},
      {"level 499", 4, 500, true, true, true},
      {"level 500", 4, 501, true, false, false},
  };
  // Stored level 501 is shown as 500, the top level: the button no longer reacts and the price and
  // the level-up mark are gone, but the board stays.
  for (const auto& c : cases) {
    Tower t(6, [&] { TowerScene::record(c.floor).floor_level(c.storedLevel); });
    EXPECT_EQ(t.child(c.floor, Floor_Addon::ROOT::LVBOARD)->activeInHierarchy(), c.board) << c.name;
    EXPECT_EQ(t.floor(c.floor)->btn_lvboard->interactable(), c.clickable) << c.name;
    EXPECT_EQ(t.floor(c.floor)->level(), c.storedLevel - 1) << c.name;
    // Floor 1 has no visible board, so its parts and level text are not checked.
    if (!c.board) continue;
    EXPECT_EQ(t.lvBoardPart(c.floor, Floor_Addon::LVBOARD::BTNLVUP), c.mark) << c.name;
    EXPECT_EQ(t.lvBoardPart(c.floor, Floor_Addon::LVBOARD::COST), c.mark) << c.name;
    EXPECT_EQ(t.floor(c.floor)->txt_lv->text(), std::to_string(c.storedLevel - 1)) << c.name;
  }
}

TEST(FloorAddonTest, OnlyBuiltFloorsStandAndANewOneFadesIn) {
  Tower t(2);
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(t.floor(n)->gameObject()->activeSelf(), n <= 2) << "floor " << n;
  EXPECT_EQ(t.floor(1)->txt_name->text(),
            GlobalData::LanguageTable::Text(GlobalData::LanguageTable::ID::LANG_FLOOR_NAME_001));
  // The floor count is raised before UpdateFloor, so the manager finds floor 3 already built when
  // it refreshes.
  GlobalData::UserData::CurrentFloor(3);
  auto* manager = Mgr_Floor_Addon::instance();
  manager->UpdateFloor(3);
  Floor_Addon* third = manager->dic_root[3];
  ASSERT_TRUE(third->gameObject()->activeInHierarchy());
  // No frame has run since the update, so the fade still stands at its start. Only the new floor
  // plays the animation; floor 2 keeps still.
  EXPECT_FLOAT_EQ(third->group->alpha(), 0);
  EXPECT_TRUE(third->anim->isrun);
  EXPECT_FALSE(manager->dic_root[2]->anim->isrun);
  t.h.Seconds(1.1);
  EXPECT_FLOAT_EQ(third->group->alpha(), 1);
  EXPECT_FLOAT_EQ(manager->dic_root[2]->group->alpha(), 1);
  // Panels counts from 0, so floor 3 has index 2.
  EXPECT_EQ(third->img_panel->sprite(), manager->Panels[2]);
}

}  // namespace
