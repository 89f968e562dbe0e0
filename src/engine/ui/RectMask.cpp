/*
 * Makes an enabled mask known through the parts of its object's RectTransform, and on disable
 * clears that entry if it still points here.
 */
#include "engine/ui/RectMask.h"

#include "engine/io/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RectMask::Reflect(FieldSet<RectMask>&) {}

ENGINE_REGISTER_COMPONENT(RectMask);

void RectMask::OnEnable() { RectTransform::Ensure(*gameObject())->parts().mask = this; }

void RectMask::OnDisable() {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (rt && rt->parts().mask == this) rt->parts().mask = nullptr;
}

}  // namespace engine
