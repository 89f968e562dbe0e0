#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by a component that wants to know when a press went down and came up over the same handler without
// turning into a drag. The event system looks for the nearest component with this interface from the hit object
// upwards.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};

}  // namespace engine
