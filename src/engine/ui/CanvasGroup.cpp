#include "engine/ui/CanvasGroup.h"

#include "engine/io/ComponentRegistry.h"

namespace engine {

void CanvasGroup::Reflect(FieldSet<CanvasGroup>& f) {
  f.Setter("alpha", &CanvasGroup::alpha)
      .Setter("interactable", &CanvasGroup::interactable)
      .Setter("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

ENGINE_REGISTER_COMPONENT(CanvasGroup);

}  // namespace engine
