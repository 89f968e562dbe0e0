/*
 * Drives a sliding panel with two stored switches, a store button and a row of tips. Awake binds
 * the parts and builds OpenSequence once; Open plays it and Close rewinds it, so both need Awake
 * to have run. The switches write to the stored user options, and Open reads them back into the
 * toggles. The tip position lives in PlayerPrefs alone, so each step reads it, wraps it, saves it
 * and redraws the text.
 */
#include "panels/Mgr_Option.h"

#include "engine/app/Application.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "shell/Mgr_Audio.h"
#include "shell/TREE.h"

ENGINE_REGISTER_COMPONENT(Mgr_Option);

using Lang = GlobalData::LanguageTable;
using Option = GlobalData::UserData::Option;

namespace {

void Click() {
  if (Mgr_Audio* audio = Mgr_Audio::instance()) audio->Play(Mgr_Audio::ID_SE::UI_SELECT);
}

}  // namespace

void Mgr_Option::Awake() {
  rtr = &gameObject()->RequireComponent<engine::RectTransform>();
  // Read before HiddenY is used, which adds 300 to it: a panel 800 high waits at -1100.
  Height = rtr->rect().height;
  rtr->anchoredPosition({rtr->anchoredPosition().x, HiddenY()});

  TREE::GetChildList(dic_root, gameObject());
  TREE::GetChildList(dic_music, dic_root[ROOT::MUSIC]);
  TREE::GetChildList(dic_sound, dic_root[ROOT::SOUND]);
  TREE::GetChildList(dic_help, dic_root[ROOT::TIP]);

  toggle_music = &dic_music[MUSIC::TOGGLE]->RequireComponent<engine::Toggle>();
  toggle_sound = &dic_sound[SOUND::TOGGLE]->RequireComponent<engine::Toggle>();
  btn_Inapp = &dic_root[ROOT::INAPP]->RequireComponent<engine::Button>();
  musicChange_ = toggle_music->onValueChanged.Subscribe([this](bool ison) { OnMusic(ison); });
  soundChange_ = toggle_sound->onValueChanged.Subscribe([this](bool ison) { OnSound(ison); });
  inappClick_ = btn_Inapp->onClick.Subscribe([this] { OpenStorePage(); });

  OpenSequence = engine::Sequence::Create(this);
  OpenSequence.Append(engine::tween::AnchorPosY(rtr.get(), 0, 0.5f).SetEase(engine::Ease::OutQuint))
      .OnPlay([this] { transform()->SetAsLastSibling(); })
      .OnRewind([this] {
        rtr->anchoredPosition({rtr->anchoredPosition().x, HiddenY()});
      })
      .SetAutoKill(false);
  OpenSequence.Rewind();

  Tip_Msg = &dic_help[TIP::MSG]->RequireComponent<engine::Text>();
  Tip_Prev = &dic_help[TIP::PREV]->RequireComponent<engine::Button>();
  Tip_Next = &dic_help[TIP::NEXT]->RequireComponent<engine::Button>();
  prevClick_ = Tip_Prev->onClick.Subscribe([this] {
    Click();
    // Widened before the step, so a stored value at the edge of int cannot overflow; the setter
    // wraps the result.
    Tip_Cur(std::int64_t{Tip_Cur()} - 1);
  });
  nextClick_ = Tip_Next->onClick.Subscribe([this] {
    Click();
    Tip_Cur(std::int64_t{Tip_Cur()} + 1);
  });
  // Writes the stored position back through the setter, which brings it into range and fills the
  // label for the first time.
  Tip_Cur(Tip_Cur());
}

// The store keeps the switch: turning sound off is silent, since effects play
// only while it is on, and turning it on clicks.
void Mgr_Option::OnMusic(bool ison) {
  Option::Option_BGM(ison);
  Click();
}

void Mgr_Option::OnSound(bool ison) {
  Option::Option_SE(ison);
  Click();
}

void Mgr_Option::OpenStorePage() {
  Click();
  engine::Application::OpenURL(StorePage + engine::Application::identifier());
}

int Mgr_Option::Tip_Cur() const { return engine::PlayerPrefs::GetInt(TipKey, TipDefault); }

void Mgr_Option::Tip_Cur(std::int64_t value) {
  const std::int64_t n = static_cast<int>(TIP_ID_MAX) - static_cast<int>(TIP_ID_MIN);
  // The C++ remainder keeps the sign, so n is added again after it: with n at 15, -20 gives -5,
  // then 10. Stepping back from 0 lands on 14, stepping on from 14 lands on 0, and the default 52
  // lands on 7.
  std::int64_t position = ((value + n) % n + n) % n;
  engine::PlayerPrefs::SetInt(TipKey, static_cast<int>(position));
  TipMsg();
}

void Mgr_Option::TipMsg() { Tip_Msg->text(Lang::Text(Lang::Offset(TIP_ID_MIN, Tip_Cur()))); }

void Mgr_Option::Option(bool open) {
  if (open) Open();
  else Close();
}

// Setting a switch from code runs its handler when the state changes, as a tap
// would: the store is written again and the select sound plays.
void Mgr_Option::Open() {
  toggle_music->isOn(Option::Option_BGM());
  toggle_sound->isOn(Option::Option_SE());
  OpenSequence.Play();
  isOpened = true;
}

void Mgr_Option::Close() {
  isOpened = false;
  // No slide down: the OnRewind handler drops the panel to HiddenY at once.
  OpenSequence.Rewind();
}
