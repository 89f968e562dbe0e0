/*
 * Shows tutorial pages and free notices in one popup. Tutorial looks a step up in the page table,
 * fills the popup and stores in ac_btn what the button does next: show the following page or
 * finish. A click goes through OnButton, which closes the popup and then runs that action, so each
 * page is opened anew. The caller's callback travels from page to page and runs in Finish.
 */
#include "shell/Popup_Tutorial.h"

#include <array>

#include "data/GlobalData.h"
#include "engine/core/Log.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/Resources.h"
#include "shell/Mgr_Audio.h"
#include "shell/Mgr_Popup.h"
#include "shell/TREE.h"

ENGINE_REGISTER_COMPONENT(Popup_Tutorial);

using Lang = GlobalData::LanguageTable;
using User = GlobalData::UserData;
using Step = Popup_Tutorial::TUTORIAL_STEP;

// One tutorial call: the caller's callback, shared by every page of that tutorial
// so that it reaches the last one.
struct Popup_Tutorial::Chain {
  std::function<void()> callback;
};

namespace {

// One row per step. `seen` matters only in a row without a next step, because Finish is what reads
// it.
struct Page {
  const char* picture;
  Lang::ID message;
  Lang::ID caption;
  std::optional<Step> next;  // none: the tutorial ends here
  void (*seen)(bool);        // the flag the end stores, if any
};

// Indexed by TUTORIAL_STEP.
const std::array<Page, Popup_Tutorial::kStepCount> kPages{{
    {"Tutorial/Tutorial_Main_000", Lang::ID::LANG_TUTORIAL_001, Lang::ID::LANG_BTN_NEXT, Step::MAIN_01, nullptr},
    {"Tutorial/Tutorial_Main_001", Lang::ID::LANG_TUTORIAL_002, Lang::ID::LANG_BTN_NEXT, Step::MAIN_02, nullptr},
    {"Tutorial/Tutorial_Main_000", Lang::ID::LANG_TUTORIAL_003, Lang::ID::LANG_BTN_NEXT, Step::MAIN_03, nullptr},
    {"Tutorial/Tutorial_Main_003", Lang::ID::LANG_TUTORIAL_004, Lang::ID::LANG_BTN_NEXT, Step::MAIN_04, nullptr},
    {"Tutorial/Tutorial_Main_004", Lang::ID::LANG_TUTORIAL_005, Lang::ID::LANG_BTN_CLOSE, std::nullopt,
     &User::View_Tutorial_Main},
    {"Tutorial/Tutorial_Building_000", Lang::ID::LANG_EXTENSION_001, Lang::ID::LANG_BTN_NEXT, Step::BUILD_01, nullptr},
    {"Tutorial/Tutorial_Building_001", Lang::ID::LANG_EXTENSION_002, Lang::ID::LANG_BTN_NEXT, Step::BUILD_02, nullptr},
    {"Tutorial/Tutorial_Building_002", Lang::ID::LANG_EXTENSION_003, Lang::ID::LANG_BTN_CLOSE, std::nullopt,
     &User::View_Tutorial_Build},
    {"Tutorial/Tutorial_Ingame_000", Lang::ID::LANG_INGAME_001, Lang::ID::LANG_BTN_NEXT, Step::GAME_01, nullptr},
    {"Tutorial/Tutorial_Ingame_001", Lang::ID::LANG_INGAME_002, Lang::ID::LANG_BTN_NEXT, Step::GAME_02, nullptr},
    {"Tutorial/Tutorial_Ingame_002", Lang::ID::LANG_INGAME_003, Lang::ID::LANG_BTN_NEXT, Step::GAME_03, nullptr},
    {"Tutorial/Tutorial_Ingame_003", Lang::ID::LANG_INGAME_004, Lang::ID::LANG_BTN_NEXT, Step::GAME_04, nullptr},
    {"Tutorial/Tutorial_Ingame_004", Lang::ID::LANG_INGAME_005, Lang::ID::LANG_BTN_CLOSE, std::nullopt,
     &User::View_Tutorial_Game},
    {"Tutorial/Tutorial_Main_003", Lang::ID::LANG_BUILD_COMPLETE, Lang::ID::LANG_BTN_CLOSE, std::nullopt, nullptr},
}};

// Null for a step outside the table, such as 14 with fourteen pages, so callers must check before
// they read the row.
const Page* PageOf(Step step) {
  int index = static_cast<int>(step);
  return index >= 0 && index < Popup_Tutorial::kStepCount ? &kPages[index] : nullptr;
}

void Show(engine::Component* part, bool visible) {
  if (part) part->gameObject()->SetActive(visible);
}

}  // namespace

void Popup_Tutorial::Awake() {
  TREE::GetChildList(dic_root, gameObject());
  img_Background = &dic_root[BACKGROUND]->RequireComponent<engine::Image>();
  img_Title = &dic_root[TITLE]->RequireComponent<engine::Image>();
  img_Big = &dic_root[BIG]->RequireComponent<engine::Image>();
  img_Small = &dic_root[SMALL]->RequireComponent<engine::Image>();
  txt_Msg = &dic_root[MESSAGE]->RequireComponent<engine::Text>();
  btn = &dic_root[BUTTON]->RequireComponent<engine::Button>();
  btn_text = btn->GetComponentInChildren<engine::Text>(true);
  click_ = btn->onClick.Subscribe([this] { OnButton(); });
}

void Popup_Tutorial::Tutorial(TUTORIAL_STEP step, std::function<void()> callback) {
  // Copies of ac_btn share this chain, so clearing its callback in Finish empties it for the
  // stored action too, not just for the copy that runs.
  auto chain = std::make_shared<Chain>(Chain{std::move(callback)});
  Open();
  // Open turns the popup's parts on, so the ones a page does not use are hidden after it.
  Show(img_Small.get(), false);
  const Page* row = PageOf(step);
  if (!row) {
    // Nothing to show: the page stays open and empty, and its button does what the last page's did.
    engine::Log::Warning(path(), ": no tutorial page ", static_cast<int>(step));
    page_.reset();
    txt_Msg->text("");
    if (btn_text) btn_text->text("");
    img_Big->sprite(nullptr);
    Show(img_Big.get(), false);
    return;
  }
  if (step == Step::BUILD_COMPLETE) Show(img_Title.get(), false);
  std::string caption = Lang::Text(row->caption);
  std::string message = Lang::Text(row->message);
  if (row->next) {
    Step next = *row->next;
    // The next page gets a copy of the callback and wraps it in a chain of its own.
    ac_btn = [this, next, chain] { Tutorial(next, chain->callback); };
  } else {
    ac_btn = [step, chain] { Finish(step, chain); };
  }
  page_ = step;
  txt_Msg->text(message);
  if (btn_text) btn_text->text(caption);
  img_Big->sprite(engine::Resources::Load<engine::Sprite>(row->picture));
}

void Popup_Tutorial::Prepare(TUTORIAL_STEP step) const {
  // Follows the same next links as the pages themselves: BUILD_00 leads to BUILD_01 and BUILD_02,
  // three pictures, and stops there. A step outside the table, or a call before img_Big is set,
  // prepares nothing.
  for (const Page* row = PageOf(step); row && img_Big; row = row->next ? PageOf(*row->next) : nullptr)
    img_Big->Prepare(engine::Resources::Load<engine::Sprite>(row->picture));
}

// The callback runs before the flag is stored: the build tutorial's callback builds,
// and a successful build shows its own page at once.
void Popup_Tutorial::Finish(TUTORIAL_STEP step, const std::shared_ptr<Chain>& chain) {
  // `chain` refers into the running action; it stays valid when the callback opens a page and
  // replaces ac_btn, because OnButton runs a copy.
  if (auto callback = chain->callback) callback();
  if (const Page* row = PageOf(step); row && row->seen) row->seen(true);
  // ac_btn keeps this action unless another page replaced it, so a later click on a notice comes
  // here again; the emptied callback then does not run twice.
  chain->callback = nullptr;
}

void Popup_Tutorial::Notice(IMAGETYPE type, const std::string& msg, std::shared_ptr<engine::Sprite> img,
                            std::optional<std::string> btnmsg) {
  Open();
  // A notice is not a page of the table, so page() reports none.
  page_.reset();
  std::string caption = btnmsg ? *btnmsg : Lang::Text(Lang::ID::LANG_BTN_CLOSE);
  engine::Image* shown = type == IMAGETYPE::SMALL ? img_Small.get() : img_Big.get();
  Show(type == IMAGETYPE::SMALL ? img_Big.get() : img_Small.get(), false);
  if (shown) shown->sprite(std::move(img));
  Show(img_Title.get(), false);
  txt_Msg->text(msg);
  if (btn_text) btn_text->text(caption);
}

void Popup_Tutorial::Open() {
  // Counted once per opening: a notice over an open page only replaces its content.
  if (!shown_) {
    if (Mgr_Popup* popup = Mgr_Popup::instance()) popup->PopupStack(popup->PopupStack() + 1);
    shown_ = true;
  }
  TREE::SetActiveChildObject(gameObject(), true);
}

// Expects an open popup, as the stack is lowered without a check; the button handler is the only
// caller.
void Popup_Tutorial::Close() {
  TREE::SetActiveChildObject(gameObject(), false);
  if (Mgr_Popup* popup = Mgr_Popup::instance()) popup->PopupStack(popup->PopupStack() - 1);
  shown_ = false;
  page_.reset();
}

// The action runs as a copy: the next page replaces `ac_btn` while it runs, and a
// std::function must not be destroyed in the middle of its own call.
void Popup_Tutorial::OnButton() {
  if (Mgr_Audio* audio = Mgr_Audio::instance()) audio->Play(Mgr_Audio::ID_SE::UI_SELECT);
  // Closing first lets the next page's Open count itself again: the stack goes down by one and
  // back up by one.
  Close();
  if (auto action = ac_btn) action();
}
