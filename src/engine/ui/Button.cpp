/*
 * Registers the button with the shared selectable fields and raises onClick only while it is
 * interactable.
 */
#include "engine/ui/Button.h"

#include "engine/io/ComponentRegistry.h"

namespace engine {

void Button::Reflect(FieldSet<Button>& f) { ReflectSelectable(f); }

ENGINE_REGISTER_COMPONENT(Button);

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick.Raise();
}

}  // namespace engine
