#include <gtest/gtest.h>

#include "platform/RewardedVideoService.h"
#include "shell/Mgr_Popup.h"
#include "tower/TowerScene.h"

using testing_support::TowerScene;
using Resources = GlobalData::UserData::Resources;
using Skill = GlobalData::SkillTable::SkillID;

namespace {

// What each offer pays for a video watched to its end. The offline offer pays the
// base total of the absence again, without the income bonus its first payment had
// (the fixture's first income skill is 1.5); the visitor's pays the hour of income
// it showed when it opened, even after a level-up.
TEST(AdOfferTest, EachOfferPaysWhatItShowed) {
  struct Case {
    const char* name;
    bool offline;
    bool incomeSkill;
  } cases[] = {
      {"offline, no income skill", true, false},
      {"offline, with an income skill", true, true},
      {"visitor, income raised meanwhile", false, false},
  };
  for (const auto& c : cases) {
    TowerScene t;
    RewardedVideoService::Options options;
    options.loadSeconds = 0.5;
    options.videoSeconds = 2;
    RewardedVideoService::Start(options);
    GlobalData::SkillTable::Skills().at(Skill::SKILL_06_001).isAcheive(c.incomeSkill);
    Resources::Coin(0);
    if (c.offline) TowerScene::AwayFor(660);
    t.Open(2);
    t.StopClock();
    Popup_Ad& offer = *Mgr_Popup::instance()->Ad;
    const BigInteger paid = TowerScene::coin();
    if (!c.offline) offer.Open(Popup_Ad::TYPE::AD_NPC, 0, {});
    ASSERT_TRUE(offer.isOpen()) << c.name;
    const BigInteger expected = c.offline ? (c.incomeSkill ? paid * 2 / 3 : paid) : Resources::GainGoldInOneHour();
    ASSERT_GT(expected, 0) << c.name;
    if (!c.offline) {
      Resources::Coin(1000);
      TowerScene::record(2).floor_level(5);  // the tower earns more by the time the video pays
    }
    const BigInteger before = TowerScene::coin();
    t.h.Seconds(0.6);
    ASSERT_TRUE(t.h.Tap("__Mgr_Popup/Popup_Ad/4_Yes")) << c.name;
    EXPECT_FALSE(offer.isOpen()) << c.name;
    t.h.Seconds(1.5);
    EXPECT_EQ(TowerScene::coin(), before) << c.name << ": nothing until the video has played out";
    t.h.Seconds(1);
    EXPECT_EQ(TowerScene::coin(), before + expected) << c.name;
  }
}

}  // namespace
