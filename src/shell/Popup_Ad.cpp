/*
 * Offers gold for watching a video. Open fills the texts, stores the payout as Callback and
 * follows the gateway's loaded state to enable or grey the yes button. Yes closes the popup and
 * runs Callback, which goes through ShowVideo, so the gold is added in the gateway's reward
 * handler and not at the click. isOpen_ keeps the popup's share in Mgr_Popup's stack count at one
 * at most.
 */
#include "shell/Popup_Ad.h"

#include "data/GlobalData.h"
#include "data/Util.h"
#include "engine/core/WallClock.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/PlayerPrefs.h"
#include "shell/Mgr_Admob.h"
#include "shell/Mgr_Audio.h"
#include "shell/Mgr_Idle.h"
#include "shell/Mgr_Popup.h"
#include "shell/TREE.h"

ENGINE_REGISTER_COMPONENT(Popup_Ad);

using Lang = GlobalData::LanguageTable;
using Resources = GlobalData::UserData::Resources;

void Popup_Ad::Awake() {
  TREE::GetChildList(dic_root, gameObject());
  TREE::GetChildList(dic_Yes, dic_root[YES]);
  TREE::GetChildList(dic_No, dic_root[NO]);
  Yes = dic_root[YES]->GetComponent<engine::Button>();
  No = dic_root[NO]->GetComponent<engine::Button>();
  Coin = dic_root[COIN_TXT]->GetComponent<engine::Text>();
  Msg = dic_root[MSG]->GetComponent<engine::Text>();
  Group_Yes = dic_root[YES]->GetComponent<engine::CanvasGroup>();
  Loading = dic_root[AD_LOADING];
  txt_Yes_NPC = dic_Yes[static_cast<int>(BTN_YES::NPC)]->GetComponentInChildren<engine::Text>(true);
  txt_No_NPC = dic_No[static_cast<int>(BTN_NO::NPC)]->GetComponentInChildren<engine::Text>(true);
  txt_No_Idle = dic_No[static_cast<int>(BTN_NO::IDLE)]->GetComponentInChildren<engine::Text>(true);
  yesClick_ = Yes->onClick.Subscribe([this] { OnYes(); });
  noClick_ = No->onClick.Subscribe([this] { OnNo(); });
  TREE::SetActiveChildObject(gameObject(), false);
}

// Opening an open offer only refills it: it is counted once in PopupStack.
void Popup_Ad::Open(TYPE type, const BigInteger& offline_gain, std::function<void()> callback) {
  if (!isOpen_) {
    isOpen_ = true;
    if (Mgr_Popup* popup = Mgr_Popup::instance()) popup->PopupStack(popup->PopupStack() + 1);
  }
  TREE::SetActiveChildObject(gameObject(), true);
  TREE::SetActiveChildObject(dic_root[YES], false);
  TREE::SetActiveChildObject(dic_root[NO], false);
  // The type's number indexes both button maps, so TYPE, BTN_YES and BTN_NO must keep the same
  // order: OFFLINE_IDLE is 1 and turns on child 1, IDLE, of each button.
  dic_Yes[static_cast<int>(type)]->SetActive(true);
  dic_No[static_cast<int>(type)]->SetActive(true);
  Mgr_Admob* admob = Mgr_Admob::instance();
  if (admob && admob->isLoaded()) Btn_Yes_Enable();
  else Btn_Yes_Disable();
  // The check above sets the state at opening; this subscription follows later changes until Close
  // drops it.
  if (admob) adLoaded_ = admob->OnAdLoaded.Subscribe([this](bool isloaded) { OnAdLoaded(isloaded); });
  if (type == TYPE::OFFLINE_IDLE) {
    Coin->text(Util::numberFormat(offline_gain));
    Msg->text(Lang::Text(Lang::ID::LANG_OFFLINE_GOLD));
    txt_No_Idle->text(Lang::Text(Lang::ID::LANG_BTN_CLOSE));
    // offline_gain is captured by value, because the caller's object may be gone when the video
    // ends.
    Callback = [offline_gain, callback] {
      ShowVideo([offline_gain, callback] {
        // The balance is read when the reward arrives, so coins earned meanwhile count: 500 at the
        // offer, 700 at the reward and a gain of 100 make 800.
        Resources::Coin(Resources::Coin() + offline_gain);
        if (callback) callback();
      });
    };
  } else {
    // The offer is fixed now and paid unchanged, whatever the income is by then.
    BigInteger gold = Resources::GainGoldInOneHour();
    Coin->text(Util::numberFormat(gold));
    Msg->text(Lang::Text(Lang::ID::LANG_ADD_GOLD));
    txt_Yes_NPC->text(Lang::Text(Lang::ID::LANG_BTN_YES));
    txt_No_NPC->text(Lang::Text(Lang::ID::LANG_BTN_NO));
    Callback = [gold, callback] {
      ShowVideo([gold, callback] {
        Resources::Coin(Resources::Coin() + gold);
        if (callback) callback();
        // The visit's time is written only with an earned reward; closing the offer with No leaves
        // it untouched.
        if (Mgr_Idle* idle = Mgr_Idle::instance()) idle->AdNPCTimer(engine::WallClock::Now());
      });
    };
  }
}

// The reward's writes (the gold, and a visit's time) reach the store together.
void Popup_Ad::ShowVideo(std::function<void()> reward) {
  Mgr_Admob* admob = Mgr_Admob::instance();
  if (!admob) return;
  admob->Show([reward] {
    // The batch lives until reward() has returned, so it also spans what the caller's callback
    // writes.
    engine::PlayerPrefs::Batch batch;
    reward();
  });
}

void Popup_Ad::Close() {
  adLoaded_.Reset();
  TREE::SetActiveChildObject(gameObject(), false);
  // A second Close must not lower the count again.
  if (!isOpen_) return;
  isOpen_ = false;
  if (Mgr_Popup* popup = Mgr_Popup::instance()) popup->PopupStack(popup->PopupStack() - 1);
}

void Popup_Ad::OnAdLoaded(bool isloaded) {
  if (isloaded) Btn_Yes_Enable();
  else Btn_Yes_Disable();
}

void Popup_Ad::Btn_Yes_Disable() {
  Group_Yes->interactable(false);
  Group_Yes->alpha(0.5f);
  Loading->SetActive(true);
}

void Popup_Ad::Btn_Yes_Enable() {
  Group_Yes->interactable(true);
  Group_Yes->alpha(1);
  Loading->SetActive(false);
}

// The popup closes before the action runs, so an action that opens another popup
// finds this one counted out.
void Popup_Ad::OnYes() {
  if (Mgr_Audio* audio = Mgr_Audio::instance()) audio->Play(Mgr_Audio::ID_SE::UI_SELECT);
  Close();
  // Moved out and cleared first, so an action that opens the offer again can store a new Callback
  // without destroying the one that is running.
  auto run = std::move(Callback);
  Callback = nullptr;
  if (run) run();
}

void Popup_Ad::OnNo() {
  if (Mgr_Audio* audio = Mgr_Audio::instance()) audio->Play(Mgr_Audio::ID_SE::UI_SELECT);
  Close();
}
