/*
 * Gathers the main screen's parts under one singleton and routes the back key. Awake fills the
 * references through which Mgr_Button reaches the panels. OnBackButton does one thing per press:
 * it closes the shop, else the options, else asks about quitting.
 */
#include "panels/Mgr_MainUI.h"

#include "data/GlobalData.h"
#include "engine/app/Application.h"
#include "engine/io/ComponentRegistry.h"
#include "shell/Common.h"
#include "shell/Mgr_BackButton.h"
#include "shell/Mgr_Popup.h"
#include "shell/TREE.h"

ENGINE_REGISTER_COMPONENT(Mgr_MainUI);

using Lang = GlobalData::LanguageTable;

void Mgr_MainUI::Awake() {
  // Comes before the Mgr_BackButton lookup at the end, which would skip the subscription if no
  // instance existed yet.
  Common::MonoSingletones();
  TREE::GetChildList(dic_root, gameObject());
  TREE::GetChildList(dic_panels, dic_root[ROOT::PANELS]);
  shop = &dic_panels[PANELS::SHOP]->RequireComponent<Mgr_Shop>();
  option = &dic_panels[PANELS::OPTION]->RequireComponent<Mgr_Option>();
  buttons = &dic_root[ROOT::BUTTONS]->RequireComponent<Mgr_Button>();
  golds = &dic_root[ROOT::GOLD]->RequireComponent<Mgr_HaveGold>();
  if (Mgr_BackButton* back = Mgr_BackButton::instance())
    back_ = back->OnBackButton.Subscribe([this](int depth) { OnBackButton(depth); });
}

// Quitting is what closing the window does: every quit handler runs and the store
// is closed after them.
void Mgr_MainUI::OnBackButton(int) {
  if (shop && shop->isOpened) {
    // Closes through the toggle, so the bar shows the same state; its event comes back through
    // Mgr_Button::OnShop to Shop(false).
    if (buttons) buttons->Toggle_Shop(false, std::nullopt);
  } else if (option && option->isOpened) {
    if (buttons) buttons->Toggle_Option(false);
  } else if (Mgr_Popup* popup = Mgr_Popup::instance(); popup && popup->yesno) {
    popup->yesno->OpenYesNo(Popup_Yesno::POPUPTYPE::ALL, Lang::Text(Lang::ID::LANG_END), std::nullopt, std::nullopt,
                            [] { engine::Application::Quit(); });
  }
}
