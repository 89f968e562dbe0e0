#pragma once
#include <cstdint>
#include <string>

#include "data/GlobalData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "shell/ChildMap.h"

// The options panel of the main screen: the music and sound switches, a carousel
// of game tips whose position persists, and a button to the game's store page.
// It slides up from below when opened and drops back at once when closed.
class Mgr_Option : public engine::Component {
 public:
  enum class ROOT { OPTION = 0, PANEL = 1, MUSIC = 2, SOUND = 3, TIP = 4, INAPP = 5 };
  enum class MUSIC { ICON = 0, TEXT = 1, TOGGLE = 2 };
  enum class SOUND { ICON = 0, TEXT = 1, TOGGLE = 2 };
  enum class TIP { TITLE = 0, MSG = 1, PREV = 2, NEXT = 3 };
  using LangID = GlobalData::LanguageTable::ID;
  static constexpr LangID TIP_ID_MIN = LangID::LANG_HELP_001;
  static constexpr LangID TIP_ID_MAX = LangID::LANG_HELP_016;
  static constexpr const char* TipKey = "Tip_Msg_ID";
  static constexpr int TipDefault = 52;  // the record's default: a fresh install starts at tip 8
  static constexpr const char* StorePage = "market://details?id=";

  ChildMap<engine::GameObject> dic_root, dic_music, dic_sound, dic_help;
  engine::Ref<engine::Toggle> toggle_music, toggle_sound;
  engine::Ref<engine::RectTransform> rtr;
  float Height = 0;
  engine::Sequence OpenSequence;
  engine::Ref<engine::Text> Tip_Msg;
  engine::Ref<engine::Button> Tip_Prev, Tip_Next;
  engine::Ref<engine::Button> btn_Inapp;
  bool isOpened = false;

  void Option(bool open);
  void TipMsg();

 protected:
  void Awake() override;

 private:
  // The carousel position: an offset from TIP_ID_MIN kept under TipKey.
  int Tip_Cur() const;
  // Stores `value` brought into 0..14 and shows that tip. The remainder is floored
  // and taken in 64 bits, so a tampered position far below 0 or near the 32-bit
  // limit still lands on a tip.
  void Tip_Cur(std::int64_t value);

  void Open();
  void Close();
  void OnMusic(bool ison);
  void OnSound(bool ison);
  void OpenStorePage();
  float HiddenY() const { return -(Height + 300); }

  engine::Subscription musicChange_, soundChange_, inappClick_, prevClick_, nextClick_;
};
