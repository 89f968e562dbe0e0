#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "shell/ChildMap.h"

// The character choice of a first run: two toggles, a message and a start button
// that shows once a character is picked. Start stores the gender of the last
// toggle turned on.
class SelectCharacter : public engine::Component {
 public:
  enum class ROOT { BACKGROUND = 0, MALE = 1, FEMALE = 2, MSG = 3, START = 4 };

  ChildMap<engine::GameObject> dic_root;
  engine::Ref<engine::Toggle> t_male, t_female;
  engine::Ref<engine::Button> btn_start;
  engine::Ref<engine::Text> txt_msg;
  int gender = 0;
  std::function<void()> CloseAction;

  // Shows the choice; `callback` runs once it is confirmed.
  void Open(std::function<void()> callback);

 protected:
  void Awake() override;

 private:
  void OnPick(bool ison, int picked);
  void OnStart();

  engine::Subscription male_, female_, start_;
};
