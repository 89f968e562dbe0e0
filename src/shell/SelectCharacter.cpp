/*
 * Runs the character choice from waking to confirmation. Awake finds the parts, subscribes to them
 * and hides the children; Open shows them again without the start button, which a pick brings
 * back. Only the children are switched on and off here, not the component's own object.
 */
#include "shell/SelectCharacter.h"

#include "data/GlobalData.h"
#include "engine/io/ComponentRegistry.h"
#include "shell/Mgr_Audio.h"
#include "shell/TREE.h"

ENGINE_REGISTER_COMPONENT(SelectCharacter);

using Lang = GlobalData::LanguageTable;

namespace {

void Click() {
  if (Mgr_Audio* audio = Mgr_Audio::instance()) audio->Play(Mgr_Audio::ID_SE::UI_SELECT);
}

}  // namespace

void SelectCharacter::Awake() {
  TREE::GetChildList(dic_root, gameObject());
  t_male = &dic_root[ROOT::MALE]->RequireComponent<engine::Toggle>();
  t_female = &dic_root[ROOT::FEMALE]->RequireComponent<engine::Toggle>();
  txt_msg = &dic_root[ROOT::MSG]->RequireComponent<engine::Text>();
  btn_start = &dic_root[ROOT::START]->RequireComponent<engine::Button>();
  male_ = t_male->onValueChanged.Subscribe([this](bool ison) { OnPick(ison, 1); });
  female_ = t_female->onValueChanged.Subscribe([this](bool ison) { OnPick(ison, 2); });
  start_ = btn_start->onClick.Subscribe([this] { OnStart(); });
  TREE::SetActiveChildObject(gameObject(), false);
}

void SelectCharacter::Open(std::function<void()> callback) {
  CloseAction = std::move(callback);
  TREE::SetActiveChildObject(gameObject(), true);
  dic_root[ROOT::START]->SetActive(false);
}

// A toggle turning off is ignored, so when one pick also switches the other toggle off, only the
// new one counts.
void SelectCharacter::OnPick(bool ison, int picked) {
  if (!ison) return;
  txt_msg->text(Lang::Text(Lang::ID::LANG_CHARA_SELECT));
  btn_start->gameObject()->SetActive(true);
  gender = picked;
  Click();
}

void SelectCharacter::OnStart() {
  Click();
  // The choice is stored and the panel hidden before the callback runs, so the callback can rely
  // on both.
  GlobalData::UserData::User_Gender(gender);
  TREE::SetActiveChildObject(gameObject(), false);
  if (CloseAction) CloseAction();
}
