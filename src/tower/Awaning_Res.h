#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "shell/ChildMap.h"

// One block kind's count on the main screen's awning.
class Awaning_Res : public engine::Component {
 public:
  enum class ROOT { COUNT = 0 };

  ChildMap<engine::GameObject> dic_root;
  engine::Ref<engine::Text> txt_count;

  // Shows the count as plain decimal text.
  void ResCount(int value);

 protected:
  void Awake() override;
};
