/*
 * Enabling enters the graphic in its RectTransform for the canvas walk; disabling clears the entry
 * only if still its own.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::OnEnable() { RectTransform::Ensure(*gameObject())->parts().graphic = this; }

void Graphic::OnDisable() {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (rt && rt->parts().graphic == this) rt->parts().graphic = nullptr;
}

}  // namespace engine
