#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/GlobalData.h"
#include "engine/backend/media/Screenshot.h"
#include "engine/backend/media/TtfFontMetrics.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "shell/Mgr_Popup.h"
#include "support/DrawListFixtures.h"
#include "support/Harness.h"

// Each popup over the title scene, drawn offscreen as the player would see it,
// in Korean and Japanese: the scene dims, and the panel, its picture and its
// texts are drawn inside the panel. The shots are kept in the build folder
// (tests/screenshots) to be looked at.
namespace {

using testing_support::Harness;
using testing_support::PixelAt;
using testing_support::Rgba;
using Step = Popup_Tutorial::TUTORIAL_STEP;

struct Box {
  int x0, y0, x1, y1;  // screen pixels of the 1080 x 1920 reference, top left origin
};

// Where each template places its parts.
struct Layout {
  Box panel, message;
  std::vector<Box> captions;   // outlined white labels
  std::optional<Box> art;      // a picture or icon that covers its box
  std::optional<bool> titled;  // the tutorial popup: whether its red ribbon shows over the panel's top edge
};

const Layout kDialog{{100, 660, 980, 1260},
                     {160, 750, 920, 1050},
                     {{180, 1080, 520, 1220}, {560, 1080, 900, 1220}},
                     std::nullopt,
                     std::nullopt};
const Layout kPage{
    {70, 310, 1010, 1630}, {130, 1040, 950, 1340}, {{320, 1395, 760, 1545}}, Box{130, 413, 950, 1027}, true};
Layout Untitled(Layout l) {
  l.titled = false;
  return l;
}
Layout WithArt(Layout l, Box art) {
  l.art = art;
  return l;
}
const Layout kNotice = WithArt(Untitled(kPage), {400, 580, 680, 860});
// The offers (offline and the visitor's); the watch button may be greyed until a
// video is ready, so only the other caption is probed.
const Layout kOffer{{100, 530, 980, 1350}, {170, 910, 910, 1110}, {{560, 1150, 900, 1290}}, std::nullopt, std::nullopt};

struct Shot {
  std::string name;
  std::function<void(Mgr_Popup&)> open;
  Layout layout;
};

std::vector<Shot> Shots() {
  using Lang = GlobalData::LanguageTable;
  std::vector<Shot> shots{
      {"Yesno",
       [](Mgr_Popup& p) { p.yesno->OpenYesNo(Popup_Yesno::POPUPTYPE::ALL, Lang::Text(Lang::ID::LANG_BUILD_COMPLETE)); },
       kDialog},
      {"Offer", [](Mgr_Popup& p) { p.Ad->Open(Popup_Ad::TYPE::OFFLINE_IDLE, BigInteger("123456789"), {}); }, kOffer},
      {"VisitorOffer", [](Mgr_Popup& p) { p.Ad->Open(Popup_Ad::TYPE::AD_NPC, 0, {}); }, kOffer},
      {"Notice",
       [](Mgr_Popup& p) {
         p.tutorial->Notice(Popup_Tutorial::IMAGETYPE::SMALL, Lang::Text(Lang::ID::LANG_SKILL_UNLOCK),
                            engine::Resources::Load<engine::Sprite>("Main/002_SkillIcons/skill_05"));
       },
       kNotice}};
  const char* names[] = {"MAIN_00",  "MAIN_01", "MAIN_02", "MAIN_03", "MAIN_04", "BUILD_00", "BUILD_01",
                         "BUILD_02", "GAME_00", "GAME_01", "GAME_02", "GAME_03", "GAME_04",  "BUILD_COMPLETE"};
  for (int i = 0; i < Popup_Tutorial::kStepCount; ++i) {
    auto step = static_cast<Step>(i);
    shots.push_back({names[i], [step](Mgr_Popup& p) { p.tutorial->Tutorial(step); },
                     step == Step::BUILD_COMPLETE ? Untitled(kPage) : kPage});
  }
  return shots;
}

struct Case {
  const char* language;
  int languageValue;
  Shot shot;
};

std::vector<Case> Cases() {
  std::vector<Case> out;
  for (auto [language, value] : {std::pair{"KOR", 0}, {"JPN", 2}})
    for (const Shot& shot : Shots()) out.push_back({language, value, shot});
  return out;
}

bool IsInk(Rgba p) { return p.r < 90 && p.g < 80 && p.b < 110; }
bool IsWhite(Rgba p) { return p.r > 235 && p.g > 235 && p.b > 235; }
bool IsCream(Rgba p) { return p.r >= 250 && p.g >= 240 && p.b >= 215 && p.b <= 250; }  // the panel's face
bool IsRibbonRed(Rgba p) { return p.r > 220 && p.g < 130 && p.b < 130; }
bool IsBandOrange(Rgba p) { return p.r > 200 && p.g > 90 && p.g < 200 && p.b < 110; }

int Count(const SDL_Surface* s, Box b, bool (*test)(Rgba), int step = 2) {
  int n = 0;
  for (int y = b.y0; y < b.y1; y += step)
    for (int x = b.x0; x < b.x1; x += step) n += test(PixelAt(s, x, y)) ? 1 : 0;
  return n;
}

int Samples(Box b, int step = 2) { return ((b.x1 - b.x0 + step - 1) / step) * ((b.y1 - b.y0 + step - 1) / step); }

// The smallest box holding every ink pixel of `area`.
Box InkBounds(const SDL_Surface* s, Box area) {
  Box found{area.x1, area.y1, area.x0, area.y0};
  for (int y = area.y0; y < area.y1; ++y)
    for (int x = area.x0; x < area.x1; ++x)
      if (IsInk(PixelAt(s, x, y)))
        found = {std::min(found.x0, x), std::min(found.y0, y), std::max(found.x1, x + 1), std::max(found.y1, y + 1)};
  return found;
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.language << " " << c.shot.name; }

class PopupScreenshotTest : public ::testing::TestWithParam<Case> {
 protected:
  engine::Screenshot::Surface Render() {
    auto s = engine::Screenshot::Render(h.app().lastDrawList(), fonts);
    EXPECT_TRUE(s);
    return s;
  }
  void Keep(const SDL_Surface* s, const std::string& name) {
    std::filesystem::create_directories(TOWERPOP_TEST_SCREENSHOTS);
    IMG_SavePNG(const_cast<SDL_Surface*>(s), (std::string(TOWERPOP_TEST_SCREENSHOTS) + "/" + name + ".png").c_str());
  }

  Harness h{Harness::GameAssets()};
  engine::TtfFontMetrics fonts;
};

TEST_P(PopupScreenshotTest, DimsTheSceneAndDrawsThePanelWithItsPictureAndTexts) {
  const Case& c = GetParam();
  engine::PlayerPrefs::SetInt("Player_CurrentLanguage", c.languageValue);
  h.LoadScene("Title");
  h.Frames(3);
  Mgr_Popup* popup = Mgr_Popup::instance();
  ASSERT_NE(popup, nullptr);
  auto scene = Render();
  c.shot.open(*popup);
  h.Frames(1);
  auto shot = Render();
  ASSERT_TRUE(scene && shot);
  Keep(shot.get(), std::string(c.language) + "_" + c.shot.name);

  // Outside the panel the scene shows through the black half-veil.
  for (auto [x, y] : {std::pair{20, 40}, {1060, 40}, {40, 960}, {1040, 960}, {20, 1900}, {1060, 1900}}) {
    Rgba before = PixelAt(scene.get(), x, y), after = PixelAt(shot.get(), x, y);
    EXPECT_TRUE(testing_support::Near(after, before.r / 2, before.g / 2, before.b / 2, 4))
        << "at " << x << "," << y << ": " << after.r << " " << after.g << " " << after.b << " over " << before.r << " "
        << before.g << " " << before.b;
  }

  const Layout& l = c.shot.layout;
  // The panel: its orange band down the left side and its cream face.
  EXPECT_TRUE(IsBandOrange(PixelAt(shot.get(), l.panel.x0 + 20, (l.panel.y0 + l.panel.y1) / 2)));
  EXPECT_TRUE(IsCream(PixelAt(shot.get(), l.panel.x0 + 60, l.panel.y1 - 70)));

  // The message: ink in several lines' worth, all of it inside the message's box
  // (a line too wide for the panel would reach past it).
  Box wide{l.panel.x0 + 50, l.message.y0, l.panel.x1 - 50, l.message.y1};  // inside the face's own outline
  Box ink = InkBounds(shot.get(), wide);
  EXPECT_GT(Count(shot.get(), l.message, IsInk, 1), 400);
  EXPECT_GE(ink.x0, l.message.x0);
  EXPECT_LE(ink.x1, l.message.x1);

  for (const Box& caption : l.captions) EXPECT_GT(Count(shot.get(), caption, IsWhite, 1), 150);
  // The picture, or the notice's icon, fills its box with art, not the bare face.
  if (l.art) {
    EXPECT_LT(Count(shot.get(), *l.art, IsCream, 4), Samples(*l.art, 4) / 3);
  }
  if (l.titled) {
    EXPECT_EQ(Count(shot.get(), {290, 300, 360, 340}, IsRibbonRed) > 200, *l.titled);
  }
}

INSTANTIATE_TEST_SUITE_P(Popups, PopupScreenshotTest, ::testing::ValuesIn(Cases()), [](const auto& info) {
  return std::string(info.param.language) + "_" + info.param.shot.name;
});

}  // namespace
