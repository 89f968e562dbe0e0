/*
 * Checks the options panel: its tip carousel, its two switches, the slide on opening, the store
 * button and the captions. The fixture adds ways to read the panel's height, the tip shown and the
 * tip position in the store. A stored tip or a language is set before Load, which makes the panel,
 * while the switches are set between Load and the opening, which is when they are read. Tests that
 * tap first open the panel and wait for the slide, and compare Plays before and after to count the
 * sounds.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "data/GlobalData.h"
#include "engine/io/PlayerPrefs.h"
#include "panels/PanelsFixture.h"

using testing_support::PanelsFixture;
using Lang = GlobalData::LanguageTable;
using Option = GlobalData::UserData::Option;

namespace {

struct OptionFixture : PanelsFixture {
  // The fallback of -999 lies outside the positions 0 to 14, so a position that was not stored
  // cannot pass for a real one.
  static int Stored() { return engine::PlayerPrefs::GetInt(Mgr_Option::TipKey, -999); }
  std::string Shown() const { return option->Tip_Msg->text(); }
  // Positions count from 0 and text numbers from 1, so position 7 is LANG_HELP_008.
  static std::string Tip(int position) { return Lang::Text(Lang::Offset(Lang::ID::LANG_HELP_001, position)); }
  float PanelY() const { return option->rtr->anchoredPosition().y; }
  // The closed panel rests its own height and 300 more below 0, the position it has when open.
  float HiddenY() const { return -(option->Height + 300); }
  bool Tap(const char* part) { return h.Tap(std::string("UI/0_Panels/1_Option/") + part); }
  void OpenAndWait() {
    option->Option(true);
    // Longer than the slide, which the slide test below expects to be over after two frames and
    // half a second.
    h.Seconds(0.6);
  }
};

TEST(OptionTest, AFreshInstallShowsTheEighthTipAndStoresItsPosition) {
  OptionFixture f;
  f.Load();
  EXPECT_EQ(OptionFixture::Stored(), 7);
  EXPECT_EQ(f.Shown(), OptionFixture::Tip(7));
  // Names the text directly, so the offset arithmetic in Tip is checked as well and not just
  // compared with itself.
  EXPECT_EQ(f.Shown(), Lang::Text(Lang::ID::LANG_HELP_008));
}

struct TipCase {
  // Also becomes part of the test's name, where GoogleTest does not accept spaces or punctuation.
  const char* name;
  int stored;
  const char* button;  // nullptr: only the panel's creation
  int after;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of TipCase. Without
// it a failure would print the bytes of the struct.
void PrintTo(const TipCase& c, std::ostream* os) { *os << c.name; }

class TipCarouselTest : public ::testing::TestWithParam<TipCase> {};

// The stored position is normalised when the panel is made and at every step. A
// tampered one far below 0 or at the 32-bit limits still lands on one of the
// fifteen tips (a floored remainder taken in 64 bits).
TEST_P(TipCarouselTest, StepsWrapAroundTheFifteenTips) {
  const TipCase& c = GetParam();
  OptionFixture f;
  // Stored before Load, because the panel reads and corrects the position as it is made.
  engine::PlayerPrefs::SetInt(Mgr_Option::TipKey, c.stored);
  f.Load();
  if (c.button) {
    f.OpenAndWait();
    f.Quiet();
    int plays = f.Plays();
    ASSERT_TRUE(f.Tap(c.button));
    EXPECT_EQ(f.Plays(), plays + 1);
  }
  EXPECT_EQ(OptionFixture::Stored(), c.after);
  EXPECT_EQ(f.Shown(), OptionFixture::Tip(c.after));
}

// The remainder has to be floored: -16 % 15 is -1 in C++, and adding 15 gives 14. For the lowest
// integer, 2147483648 leaves 8 when divided by 15, so the result is -8 + 15 = 7; the highest is
// one less in size and leaves 7 directly.
INSTANTIATE_TEST_SUITE_P(Positions, TipCarouselTest,
                         ::testing::Values(TipCase{"FirstThenPrevious", 0, "4_Tip/2_Prev", 14},
                                           TipCase{"FifteenthThenNext", 14, "4_Tip/3_Next", 0},
                                           TipCase{"MiddleThenNext", 6, "4_Tip/3_Next", 7},
                                           TipCase{"FifteenIsTheFirstAgain", 15, nullptr, 0},
                                           TipCase{"MinusOneIsTheFifteenth", -1, nullptr, 14},
                                           TipCase{"FarBelowZero", -16, nullptr, 14},
                                           TipCase{"TheLowestInteger", INT_MIN, nullptr, 7},
                                           TipCase{"TheHighestInteger", INT_MAX, nullptr, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OptionTest, NextVisitsEachOfTheFifteenTipsAndNeverTheSixteenth) {
  OptionFixture f;
  f.Load();
  f.OpenAndWait();
  // The set drops the repeats of the second round, so a size of 15 shows both that no tip was
  // skipped and that no two share a text.
  std::set<std::string> seen;
  for (int i = 0; i < 30; ++i) {
    ASSERT_TRUE(f.Tap("4_Tip/3_Next"));
    // A sixteenth help text exists in the language table but is not part of the carousel; stepping
    // past position 14 must not reach it.
    EXPECT_NE(f.Shown(), Lang::Text(Lang::ID::LANG_HELP_016));
    seen.insert(f.Shown());
  }
  EXPECT_EQ(seen.size(), 15u);
  EXPECT_EQ(OptionFixture::Stored(), 7);  // thirty steps: twice round
}

struct SwitchCase {
  const char* name;
  bool music, sound;  // stored before the opening; the switches show on
  // The number of select sounds expected from the opening itself, not from any tap.
  int clicks;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class OpeningSwitchTest : public ::testing::TestWithParam<SwitchCase> {};

// Opening sets the switches to the record; a switch that changes runs its handler
// as a tap would: the record is written again and the select sound asked for,
// which sounds only while effects are on.
TEST_P(OpeningSwitchTest, OpeningTakesTheStoredSwitches) {
  const SwitchCase& c = GetParam();
  OptionFixture f;
  f.Load();
  f.Quiet();
  // Written after Load, while the switches still show on, so the opening has a difference to take
  // over.
  Option::Option_BGM(c.music);
  Option::Option_SE(c.sound);
  std::vector<bool> musicWrites;
  // Subscribed after the record was set up, so the list holds just the writes that the opening
  // causes.
  auto listen = Option::OnChangeOptionBGM.Subscribe([&](bool on) { musicWrites.push_back(on); });
  int plays = f.Plays();
  f.option->Option(true);
  EXPECT_EQ(f.option->toggle_music->isOn(), c.music);
  EXPECT_EQ(f.option->toggle_sound->isOn(), c.sound);
  // A music switch that is already on does not change, so its handler does not run and nothing is
  // written. One that goes off writes false once.
  EXPECT_EQ(musicWrites, c.music ? std::vector<bool>{} : std::vector<bool>{false});
  EXPECT_EQ(Option::Option_BGM(), c.music);
  EXPECT_EQ(Option::Option_SE(), c.sound);
  EXPECT_EQ(f.Plays() - plays, c.clicks);
  EXPECT_TRUE(f.option->isOpened);
}

// With music off and sound on, the music switch changes while effects still play, which gives one
// click. With both off, the same change asks for the sound, but the record already has effects off
// and nothing is heard.
INSTANTIATE_TEST_SUITE_P(Record, OpeningSwitchTest,
                         ::testing::Values(SwitchCase{"BothOnNothingChanges", true, true, 0},
                                           SwitchCase{"MusicOffClicks", false, true, 1},
                                           SwitchCase{"BothOffIsSilent", false, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OptionTest, TurningSoundOffIsSilentAndOnClicks) {
  OptionFixture f;
  f.Load();
  f.OpenAndWait();
  f.Quiet();
  int plays = f.Plays();
  // The record is off before the sound is asked for, so this tap is silent. The next one turns
  // effects on first and is heard, and the music tap after it makes the second click.
  ASSERT_TRUE(f.Tap("3_Sound/2_Toggle"));
  EXPECT_FALSE(Option::Option_SE());
  EXPECT_EQ(f.Plays(), plays);
  ASSERT_TRUE(f.Tap("3_Sound/2_Toggle"));
  EXPECT_TRUE(Option::Option_SE());
  EXPECT_EQ(f.Plays(), plays + 1);
  ASSERT_TRUE(f.Tap("2_Music/2_Toggle"));
  EXPECT_FALSE(Option::Option_BGM());
  EXPECT_EQ(f.audio->bgm->audio()->volume(), 0.f);
  EXPECT_EQ(f.Plays(), plays + 2);
}

// Closing in the middle of the slide drops the panel below the screen at once, and
// the next opening slides it in from there.
TEST(OptionTest, ClosingDuringTheSlideIsInstantAndTheNextOpeningSlidesAgain) {
  OptionFixture f;
  f.Load();
  EXPECT_FLOAT_EQ(f.PanelY(), f.HiddenY());
  f.option->Option(true);
  // Stops partway, with the panel strictly between its hidden place and 0.
  f.h.Seconds(0.1);
  EXPECT_GT(f.PanelY(), f.HiddenY());
  EXPECT_LT(f.PanelY(), 0);
  f.option->Option(false);
  EXPECT_FALSE(f.option->isOpened);
  EXPECT_FLOAT_EQ(f.PanelY(), f.HiddenY());
  // A slide that was still running would move the panel again during these frames.
  f.h.Frames(3);
  EXPECT_FLOAT_EQ(f.PanelY(), f.HiddenY());
  f.option->Option(true);
  // Still below 0 after two frames, so the second opening slides too and does not jump into place.
  f.h.Frames(2);
  EXPECT_LT(f.PanelY(), 0);
  f.h.Seconds(0.5);
  EXPECT_FLOAT_EQ(f.PanelY(), 0);
  EXPECT_EQ(f.option->transform()->GetSiblingIndex(), f.option->transform()->parent()->childCount() - 1);
}

TEST(OptionTest, TheStoreButtonAsksForTheGamesStorePage) {
  OptionFixture f;
  f.Load();
  f.OpenAndWait();
  f.Quiet();
  int plays = f.Plays();
  ASSERT_TRUE(f.Tap("5_Inapp"));
  EXPECT_EQ(f.Plays(), plays + 1);
  // The two literals are joined by the compiler, so the macro has to be a string literal.
  // Comparing the whole list also shows that the page was asked for once.
  EXPECT_EQ(f.h.backend().openedUrls(), std::vector<std::string>{"market://details?id=" TOWERPOP_PACKAGE_ID});
}

TEST(OptionTest, TheCaptionsAreInThePlayersLanguage) {
  OptionFixture f;
  GlobalData::UserData::CurrentLanguage(Lang::LANGUAGE::ENG);
  f.Load();
  auto caption = [](const char* part) {
    return engine::GameObject::Find(std::string("UI/0_Panels/1_Option/") + part)->GetComponent<engine::Text>()->text();
  };
  EXPECT_EQ(caption("2_Music/1_Text"), Lang::Text(Lang::ID::LANG_OPTION_MUSIC));
  EXPECT_EQ(caption("3_Sound/1_Text"), Lang::Text(Lang::ID::LANG_OPTION_SOUND));
  EXPECT_EQ(caption("4_Tip/0_Title"), Lang::Text(Lang::ID::LANG_OPTION_TIP));
  // A fixed English word. The comparisons above read both sides in the current language, so they
  // alone would not show that it is English.
  EXPECT_EQ(caption("0_Option/Label"), "Options");
}

}  // namespace
