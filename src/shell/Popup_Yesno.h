#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/ChildMap.h"

// The shared confirmation dialog: a message with a yes button and an optional no
// button, each running the caller's action; it takes part in the back key's depth.
class Popup_Yesno : public engine::Component {
 public:
  enum ROOT { BACKGROUND = 0, MSG = 1, BUTTONS = 2 };
  enum BUTTONS { YES = 0, NO = 1 };
  enum class POPUPTYPE { YES_ONLY = 0, ALL = 1 };

  ChildMap<engine::GameObject> dic_root;
  ChildMap<engine::GameObject> dic_buttons;
  engine::Ref<engine::Text> txt_Message;
  engine::Ref<engine::Button> btn_Yes;
  engine::Ref<engine::Button> btn_No;
  engine::Ref<engine::Text> txt_Yes;
  engine::Ref<engine::Text> txt_No;
  std::function<void()> ac_Yes, ac_No;
  bool isopen = false;

  // Captions left out take the current language's yes and no.
  void OpenYesNo(POPUPTYPE type, const std::string& msg, std::optional<std::string> yesbtnmsg = std::nullopt,
                 std::optional<std::string> nobtnmsg = std::nullopt, std::function<void()> yes = {},
                 std::function<void()> no = {});
  void Open();
  void Close();

 protected:
  void Awake() override;

 private:
  void OnButton(std::function<void()>& action);
  void OnBackButton(int depth);

  engine::Subscription yesClick_, noClick_, backKey_;
};
