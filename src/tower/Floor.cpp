/*
 * Shows one storey in one of three states, worked out from the stored number of built floors. Init
 * must come first: it finds the parts that UpdateData and isBuild use, then does the first
 * refresh. A tap on the sign asks Mgr_Building for the next floor, directly or after the tutorial.
 */
#include "tower/Floor.h"

#include "data/Util.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "shell/Mgr_Audio.h"
#include "shell/Mgr_Popup.h"
#include "shell/TREE.h"
#include "tower/Mgr_Building.h"

ENGINE_REGISTER_COMPONENT(Floor);

using UserData = GlobalData::UserData;

void Floor::isBuild(bool value) {
  isBuild_ = value;
  On->SetActive(value);
  Off->SetActive(!value);
}

void Floor::Init(int _floor) {
  floor = _floor;
  TREE::GetChildList(dic_root, gameObject());
  TREE::GetChildList(dic_off, dic_root[ROOT::OFF]);
  TREE::GetChildList(dic_btn_Req, dic_off[OFF::BTN_REQ]);
  group = &gameObject()->RequireComponent<engine::CanvasGroup>();
  Off = dic_root[ROOT::OFF];
  On = dic_root[ROOT::ON];
  Btn_Req = &dic_off[OFF::BTN_REQ]->RequireComponent<engine::Button>();
  Txt_Cost = &dic_btn_Req[BTN_REQ::COST]->RequireComponent<engine::Text>();
  request_ = Btn_Req->onClick.Subscribe(&Floor::OnRequest);
  UpdateData(-1);
}

// With 3 floors built, storeys 1 to 3 look built, 4 is the placeholder and 5 upwards are hidden.
// UpdateData(3) also fades in storey 4, the new placeholder; -1 fades none, as storeys count from
// 1.
void Floor::UpdateData(int newbuild) {
  Data.emplace(floor - 1);
  const int built = UserData::CurrentFloor();
  if (floor <= built) {
    gameObject()->SetActive(true);
    isBuild(true);
  } else if (floor == built + 1) {
    gameObject()->SetActive(true);
    isBuild(false);
  } else {
    // Left transparent so that the later fade starts from nothing.
    group->alpha(0);
    gameObject()->SetActive(false);
  }
  Txt_Cost->text(Util::numberFormat(Data->floor_cost_next()));
  if (floor == newbuild + 1) {
    // Owned by this component, so the fade ends with it.
    engine::tween::Float(this, 0, 1, 1, [this](float a) { group->alpha(a); });
  }
}

void Floor::OnRequest() {
  if (Mgr_Audio* audio = Mgr_Audio::instance()) audio->Play(Mgr_Audio::ID_SE::UI_SELECT);
  Mgr_Building* building = Mgr_Building::instance();
  if (!building) return;
  // Without the tutorial popup to show, the first tap builds like the later ones.
  Mgr_Popup* popup = Mgr_Popup::instance();
  if (UserData::View_Tutorial_Build() || !popup || !popup->tutorial) {
    building->Request_Extension();
    return;
  }
  // The manager is looked up again inside the callback, as it may be gone by then.
  popup->tutorial->Tutorial(Popup_Tutorial::TUTORIAL_STEP::BUILD_00, [] {
    if (Mgr_Building* b = Mgr_Building::instance()) b->Request_Extension();
  });
}
