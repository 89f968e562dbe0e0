#pragma once
#include <optional>

#include "data/GlobalData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "shell/ChildMap.h"

// One storey of the tower's building: its built look, or the construction
// placeholder with the sign that builds it for the price shown. Storeys above the
// placeholder are hidden.
class Floor : public engine::Component {
 public:
  enum class ROOT { OFF = 0, ON = 1 };
  enum class OFF { BTN_REQ = 0 };
  enum class BTN_REQ { COST = 0 };

  ChildMap<engine::GameObject> dic_root, dic_off, dic_btn_Req;
  engine::Ref<engine::CanvasGroup> group;
  engine::Ref<engine::GameObject> Off, On;
  engine::Ref<engine::Button> Btn_Req;
  engine::Ref<engine::Text> Txt_Cost;
  int floor = 0;
  // The storey's record as it stood at the last refresh; its level lives in the
  // store, so a fresh record of the same floor reads the same values.
  std::optional<GlobalData::DataTable::FloorInfo> Data;

  // Built: shows On and hides Off; not built: the reverse.
  bool isBuild() const { return isBuild_; }
  void isBuild(bool value);

  void Init(int _floor);
  // `newbuild`: the floor just built, or -1.
  void UpdateData(int newbuild);

 private:
  // The sign's action, one for every storey: the build tutorial on the first tap.
  static void OnRequest();

  bool isBuild_ = false;
  engine::Subscription request_;
};
