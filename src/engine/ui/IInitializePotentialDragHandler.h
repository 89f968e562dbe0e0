#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by a drag handler that wants to know when a press goes down on it or
// on something inside it, before it is known whether the press becomes a drag (a
// scroll view stops its glide then, even when the press ends as a tap on a row).
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

}  // namespace engine
