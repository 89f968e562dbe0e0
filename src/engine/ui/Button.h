#pragma once
#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Raises onClick when a press goes down and comes up over it (and did not turn
// into a drag) while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
 public:
  static void Reflect(FieldSet<Button>& fields);

  Event<> onClick;
  void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine
