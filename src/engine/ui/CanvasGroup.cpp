/*
 * Enabling puts the group in its object's RectTransform slot, where the canvas walk picks it up,
 * and disabling empties the slot.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/io/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void CanvasGroup::Reflect(FieldSet<CanvasGroup>& f) {
  f.Setter("alpha", &CanvasGroup::alpha)
      .Setter("interactable", &CanvasGroup::interactable)
      .Setter("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

ENGINE_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::OnEnable() { RectTransform::Ensure(*gameObject())->parts().group = this; }

void CanvasGroup::OnDisable() {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  // Another group may have taken the slot since, and that one must stay.
  if (rt && rt->parts().group == this) rt->parts().group = nullptr;
}

}  // namespace engine
