/*
 * Sets up the main screen in two steps. Awake resolves the child maps from the outside in; Start
 * then reads the clock once, shows the matching sky, prepares the scene and opens the tutorial if
 * it has not been seen. Start depends on the background map that Awake fills.
 */
#include "tower/Mgr_MainScene.h"

#include "data/GlobalData.h"
#include "engine/app/Application.h"
#include "engine/core/WallClock.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "shell/Common.h"
#include "shell/Mgr_BackButton.h"
#include "shell/Mgr_Popup.h"
#include "shell/TREE.h"
#include "shell/TouchEventMgr.h"

ENGINE_REGISTER_COMPONENT(Mgr_MainScene);

void Mgr_MainScene::Reflect(engine::FieldSet<Mgr_MainScene>& f) {
  f.Field("color_sky_morning", &Mgr_MainScene::color_sky_morning)
      .Field("color_sky_night", &Mgr_MainScene::color_sky_night);
}

// The night spans midnight, so its two ends are joined with "or": 06:59 and 20:00 are night, 07:00
// and 19:59 are day.
bool Mgr_MainScene::IsNight(const engine::DateTime& time) { return time.hour() < 7 || time.hour() >= 20; }

void Mgr_MainScene::Awake() {
  TouchEventMgr::instance();
  Mgr_BackButton::instance();
  cam = engine::Camera::main();
  TREE::GetChildList(dic_root, gameObject());
  // The maps below are reached through this content object, so a scroll view without one stops the
  // setup here.
  engine::RectTransform* content = dic_root[ROOT::MAIN]->RequireComponent<engine::ScrollRect>().content();
  if (!content) throw std::runtime_error(dic_root[ROOT::MAIN]->path() + ": the scroll view has no content");
  MainContent = content->gameObject();
  TREE::GetChildList(dic_main, MainContent.get());
  TREE::GetChildList(dic_background, dic_main[MAIN::BACKGROUND]);
  engine::Application::targetFrameRate(60);
}

void Mgr_MainScene::Start() {
  time = engine::WallClock::Now();
  const bool night = IsNight(time);
  engine::GameObject* shown = dic_background[night ? BACKGROUND::NIGHT : BACKGROUND::MORNING];
  engine::GameObject* hidden = dic_background[night ? BACKGROUND::MORNING : BACKGROUND::NIGHT];
  // Without a main camera the sky pictures are still switched.
  if (cam) cam->backgroundColor(night ? color_sky_night : color_sky_morning);
  shown->transform()->SetAsLastSibling();
  hidden->SetActive(false);
  shown->SetActive(true);
  Common::PrepareScene("MainGame");
  if (!GlobalData::UserData::View_Tutorial_Main())
    if (Mgr_Popup* popup = Mgr_Popup::instance(); popup && popup->tutorial)
      popup->tutorial->Tutorial(Popup_Tutorial::TUTORIAL_STEP::MAIN_00);
}
