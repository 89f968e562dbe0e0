#pragma once
#include "engine/core/Component.h"

namespace engine {

// Clips its descendants to its own rectangle: nothing of them is drawn outside it,
// and a press outside it does not reach them (a scroll view's viewport).
class RectMask : public Component {
 public:
  static void Reflect(FieldSet<RectMask>& fields);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
