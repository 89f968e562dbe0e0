#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "platform/BigInteger.h"
#include "shell/ChildMap.h"

// The reward offer: an amount of gold, a message, a watch button that can be used
// only while a video is ready (greyed with a loading mark otherwise) and a button
// that closes it. The watch button closes the offer and asks the gateway for a
// video; the gold is paid when the video's reward is earned. One copy lives in the
// popup layer: the offline offer (the gold earned away, a second time) and the
// visitor's (an hour of the tower's income).
class Popup_Ad : public engine::Component {
 public:
  enum ROOT { BACKGROUND = 0, COIN = 1, COIN_TXT = 2, MSG = 3, YES = 4, NO = 5, AD_LOADING = 6 };
  enum class TYPE { AD_NPC = 0, OFFLINE_IDLE = 1 };
  enum class BTN_YES { NPC = 0, IDLE = 1 };
  enum class BTN_NO { NPC = 0, IDLE = 1 };

  ChildMap<engine::GameObject> dic_root, dic_Yes, dic_No;
  engine::Ref<engine::Button> Yes, No;
  engine::Ref<engine::Text> Coin, Msg;
  engine::Ref<engine::Text> txt_Yes_NPC, txt_No_NPC, txt_No_Idle;
  engine::Ref<engine::CanvasGroup> Group_Yes;
  engine::Ref<engine::GameObject> Loading;
  std::function<void()> Callback;

  // `offline_gain` is the amount of an OFFLINE_IDLE offer; `callback` runs after
  // the reward of either type.
  void Open(TYPE type, const BigInteger& offline_gain, std::function<void()> callback);
  void Close();
  void OnAdLoaded(bool isloaded);
  bool isOpen() const { return isOpen_; }

 protected:
  void Awake() override;

 private:
  void Btn_Yes_Enable();
  void Btn_Yes_Disable();
  void OnYes();
  void OnNo();
  static void ShowVideo(std::function<void()> reward);

  engine::Subscription yesClick_, noClick_, adLoaded_;
  bool isOpen_ = false;
};
