/*
 * Creates the shared managers by asking each for its instance, and prepares a scene's art together
 * with the pictures of a tutorial not yet viewed.
 */
#include "shell/Common.h"

#include <optional>

#include "data/GlobalData.h"
#include "engine/app/Application.h"
#include "shell/GPGS.h"
#include "shell/Mgr_Admob.h"
#include "shell/Mgr_Audio.h"
#include "shell/Mgr_BackButton.h"
#include "shell/Mgr_Idle.h"
#include "shell/Mgr_Popup.h"
#include "shell/Popup_Tutorial.h"

void Common::MonoSingletones() {
  Mgr_Audio::instance();
  Mgr_Popup::instance();
  Mgr_Idle::instance();
  Mgr_Admob::instance();
  Mgr_BackButton::instance();
  GPGS::instance();
}

void Common::PrepareScene(const std::string& name) {
  engine::Application::PrepareScene(name);
  using Step = Popup_Tutorial::TUTORIAL_STEP;
  std::optional<Step> opening;
  if (name == "Main" && !GlobalData::UserData::View_Tutorial_Main()) opening = Step::MAIN_00;
  if (name == "MainGame" && !GlobalData::UserData::View_Tutorial_Game()) opening = Step::GAME_00;
  // The popup manager is asked for only when a step was chosen; "MainGame" with its tutorial
  // already viewed leaves opening empty and prepares no pictures.
  Mgr_Popup* popup = opening ? Mgr_Popup::instance() : nullptr;
  if (popup && popup->tutorial) popup->tutorial->Prepare(*opening);
}
