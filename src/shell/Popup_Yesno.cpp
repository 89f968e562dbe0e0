/*
 * Asks one question at a time and runs the caller's answer. OpenYesNo opens the dialog and fills
 * in the message, captions and two actions; a button click closes it and runs the matching action,
 * while the back key closes it without running either. Open and Close must stay paired, since
 * together they keep the back-button depth, the popup count and the back-key subscription in step.
 */
#include "shell/Popup_Yesno.h"

#include "data/GlobalData.h"
#include "engine/io/ComponentRegistry.h"
#include "shell/Mgr_Audio.h"
#include "shell/Mgr_BackButton.h"
#include "shell/Mgr_Popup.h"
#include "shell/TREE.h"

ENGINE_REGISTER_COMPONENT(Popup_Yesno);

using Lang = GlobalData::LanguageTable;

void Popup_Yesno::Awake() {
  TREE::GetChildList(dic_root, gameObject());
  TREE::GetChildList(dic_buttons, dic_root[BUTTONS]);
  txt_Message = &dic_root[MSG]->RequireComponent<engine::Text>();
  btn_Yes = &dic_buttons[YES]->RequireComponent<engine::Button>();
  btn_No = &dic_buttons[NO]->RequireComponent<engine::Button>();
  txt_Yes = btn_Yes->GetComponentInChildren<engine::Text>(true);
  txt_No = btn_No->GetComponentInChildren<engine::Text>(true);
  // ac_Yes is passed by reference and read at the click, so the handler runs whatever action was
  // stored last.
  yesClick_ = btn_Yes->onClick.Subscribe([this] { OnButton(ac_Yes); });
  noClick_ = btn_No->onClick.Subscribe([this] { OnButton(ac_No); });
}

void Popup_Yesno::OpenYesNo(POPUPTYPE type, const std::string& msg, std::optional<std::string> yesbtnmsg,
                            std::optional<std::string> nobtnmsg, std::function<void()> yes, std::function<void()> no) {
  // On an already open dialog this changes nothing, and the lines below replace the question and
  // its actions without counting it twice.
  Open();
  if (type == POPUPTYPE::ALL) {
    btn_Yes->gameObject()->SetActive(true);
    // An earlier YES_ONLY call may have left this button off.
    btn_No->gameObject()->SetActive(true);
  } else {
    btn_No->gameObject()->SetActive(false);
  }
  std::string yesCaption = yesbtnmsg ? *yesbtnmsg : Lang::Text(Lang::ID::LANG_BTN_YES);
  std::string noCaption = nobtnmsg ? *nobtnmsg : Lang::Text(Lang::ID::LANG_BTN_NO);
  ac_Yes = std::move(yes);
  ac_No = std::move(no);
  txt_Message->text(msg);
  if (txt_Yes) txt_Yes->text(yesCaption);
  if (txt_No) txt_No->text(noCaption);
}

void Popup_Yesno::Open() {
  if (isopen) return;
  if (Mgr_BackButton* back = Mgr_BackButton::instance()) {
    ++back->depth;
    back->HoldAcrossLoads(*this);
    backKey_ = back->OnBackButton.Subscribe([this](int depth) { OnBackButton(depth); });
  }
  if (Mgr_Popup* popup = Mgr_Popup::instance()) popup->PopupStack(popup->PopupStack() + 1);
  isopen = true;
  TREE::SetActiveChildObject(gameObject(), true);
}

void Popup_Yesno::Close() {
  TREE::SetActiveChildObject(gameObject(), false);
  isopen = false;
  if (Mgr_Popup* popup = Mgr_Popup::instance()) popup->PopupStack(popup->PopupStack() - 1);
  if (Mgr_BackButton* back = Mgr_BackButton::instance()) {
    --back->depth;
    back->ReleaseAcrossLoads(*this);
  }
  backKey_.Reset();
}

// The dialog closes before the action runs, so an action that loads a scene or
// opens another popup finds it closed and counted out. The stored actions are
// cleared before the chosen one runs (as a copy): an action that opens the dialog
// again gives it actions of its own, which must survive.
void Popup_Yesno::OnButton(std::function<void()>& action) {
  if (Mgr_Audio* audio = Mgr_Audio::instance()) audio->Play(Mgr_Audio::ID_SE::UI_SELECT);
  Close();
  // `action` refers to ac_Yes or ac_No itself, so it is moved out before both are cleared.
  auto run = std::move(action);
  ac_Yes = nullptr;
  ac_No = nullptr;
  if (run) run();
}

void Popup_Yesno::OnBackButton(int depth) {
  // Reacts only at depth 1; at 2, for example, the dialog stays open.
  if (depth == 1) Close();
}
