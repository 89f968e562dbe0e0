/*
 * Enters the enabled outline in the parts of its object's RectTransform, which is created if
 * needed, and on disable clears the entry only if it is still its own.
 */
#include "engine/ui/Outline.h"

#include "engine/io/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Outline::Reflect(FieldSet<Outline>& f) {
  f.Setter("effectColor", &Outline::effectColor).Setter("effectDistance", &Outline::effectDistance);
}

ENGINE_REGISTER_COMPONENT(Outline);

void Outline::OnEnable() { RectTransform::Ensure(*gameObject())->parts().outline = this; }

void Outline::OnDisable() {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (rt && rt->parts().outline == this) rt->parts().outline = nullptr;
}

}  // namespace engine
