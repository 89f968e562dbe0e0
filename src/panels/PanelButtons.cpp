/*
 * Opens and closes the two panels directly from button taps. Each handler asks the panel's own
 * isOpened instead of keeping a state here, so the next tap also follows a closing done elsewhere.
 */
#include "panels/PanelButtons.h"

#include "engine/io/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "shell/Mgr_Audio.h"
#include "shell/TREE.h"

ENGINE_REGISTER_COMPONENT(PanelButtons);

namespace {

void Click() {
  if (Mgr_Audio* audio = Mgr_Audio::instance()) audio->Play(Mgr_Audio::ID_SE::UI_SELECT);
}

}  // namespace

void PanelButtons::Reflect(engine::FieldSet<PanelButtons>& f) {
  // The two panels are bound by these names; a handler whose own panel is unset does nothing.
  f.Field("shop", &PanelButtons::shop).Field("option", &PanelButtons::option);
}

void PanelButtons::Awake() {
  TREE::GetChildList(dic_root, gameObject());
  shopClick_ = dic_root[ROOT::SHOP]->RequireComponent<engine::Button>().onClick.Subscribe([this] { OnShop(); });
  optionClick_ = dic_root[ROOT::OPTION]->RequireComponent<engine::Button>().onClick.Subscribe([this] { OnOption(); });
}

// As the main screen's toggles will: the sound follows an opening, a closing is quiet.
void PanelButtons::OnShop() {
  if (!shop) return;
  if (shop->isOpened) {
    shop->Shop(false);
    return;
  }
  // The other panel closes first, so a tap here does not leave both open.
  if (option && option->isOpened) option->Option(false);
  shop->Shop(true);
  Click();
}

void PanelButtons::OnOption() {
  if (!option) return;
  if (option->isOpened) {
    option->Option(false);
    return;
  }
  if (shop && shop->isOpened) shop->Shop(false);
  option->Option(true);
  Click();
}
