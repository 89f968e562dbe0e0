#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/io/FieldSet.h"
#include "panels/Mgr_Option.h"
#include "panels/Mgr_Shop.h"
#include "shell/ChildMap.h"

// Two plain buttons of the main screen, one for the shop and one for the options
// panel: a tap opens its panel (closing the other) with the select sound, or
// closes it when it is open.
class PanelButtons : public engine::Component {
 public:
  enum class ROOT { SHOP = 0, OPTION = 1 };

  static void Reflect(engine::FieldSet<PanelButtons>& fields);

  engine::Ref<Mgr_Shop> shop;
  engine::Ref<Mgr_Option> option;
  ChildMap<engine::GameObject> dic_root;

 protected:
  void Awake() override;

 private:
  void OnShop();
  void OnOption();

  engine::Subscription shopClick_, optionClick_;
};
