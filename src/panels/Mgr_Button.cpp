/*
 * Binds the three controls of the bar, sets their labels from the language table and turns their
 * events into a scene load or a panel call. Opening by tap and by code share one path: Toggle_Shop
 * and Toggle_Option set the toggle, and its change event runs OnShop or OnOption, which tells the
 * panel through Mgr_MainUI.
 */
#include "panels/Mgr_Button.h"

#include "data/GlobalData.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/SceneManager.h"
#include "panels/Mgr_MainUI.h"
#include "shell/Mgr_Audio.h"
#include "shell/TREE.h"

ENGINE_REGISTER_COMPONENT(Mgr_Button);

using Lang = GlobalData::LanguageTable;

namespace {

void Click() {
  if (Mgr_Audio* audio = Mgr_Audio::instance()) audio->Play(Mgr_Audio::ID_SE::UI_SELECT);
}

}  // namespace

void Mgr_Button::Awake() {
  TREE::GetChildList(dic_root, gameObject());
  btn_game = &dic_root[ROOT::GAME]->RequireComponent<engine::Button>();
  toggle_shop = &dic_root[ROOT::SHOP]->RequireComponent<engine::Toggle>();
  toggle_option = &dic_root[ROOT::OPTION]->RequireComponent<engine::Toggle>();
  txt_game = btn_game->GetComponentInChildren<engine::Text>(true);
  txt_shop = toggle_shop->GetComponentInChildren<engine::Text>(true);
  txt_option = toggle_option->GetComponentInChildren<engine::Text>(true);
  if (txt_game) txt_game->text(Lang::Text(Lang::ID::LANG_BTN_GAME));
  if (txt_shop) txt_shop->text(Lang::Text(Lang::ID::LANG_BTN_SHOP));
  if (txt_option) txt_option->text(Lang::Text(Lang::ID::LANG_BTN_OPTION));
  game_ = btn_game->onClick.Subscribe([] {
    engine::SceneManager::LoadScene("MainGame");
    Click();
  });
  shop_ = toggle_shop->onValueChanged.Subscribe([this](bool ison) { OnShop(ison); });
  option_ = toggle_option->onValueChanged.Subscribe([this](bool ison) { OnOption(ison); });
}

void Mgr_Button::Toggle_Shop(bool ison, std::optional<bool> isskill) {
  // Stored before isOn, because the change event runs OnShop, which reads it; set afterwards, the
  // request would miss this opening.
  isSkill = isskill;
  toggle_shop->isOn(ison);
}

void Mgr_Button::Toggle_Option(bool ison) { toggle_option->isOn(ison); }

void Mgr_Button::OnShop(bool ison) {
  if (Mgr_MainUI* ui = Mgr_MainUI::instance(); ui && ui->shop) ui->shop->Shop(ison, isSkill);
  // A request serves one change: the next tap passes nullopt, and the shop opens on the tab it
  // already had.
  isSkill.reset();
  if (ison) Click();
}

void Mgr_Button::OnOption(bool ison) {
  if (Mgr_MainUI* ui = Mgr_MainUI::instance(); ui && ui->option) ui->option->Option(ison);
  if (ison) Click();
}
