#pragma once
#include <optional>
#include <vector>

#include "engine/backend/InputEvent.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Collider2D;
class Component;
class GameObject;

// Turns the frame's pointer events into presses on UI elements and 2D colliders
// (the Input frame phase). A press goes to the top-most UI graphic under it that
// takes rays (raycastTarget on, no CanvasGroup above with blocksRaycasts off, not
// clipped away by a RectMask): the last one drawn, so canvas sorting order and
// then later siblings over earlier ones. When no graphic takes it, it goes to the
// top-most Collider2D under it through the main camera. While a ModalLayer is
// active only the layer and its children can be hit.
//
// From the hit object upwards, the nearest component with each handler interface
// receives that kind of event:
//   down     IPointerDownHandler::OnPointerDown   when the press goes down
//   up       IPointerUpHandler::OnPointerUp       when it is released, anywhere
//   click    IPointerClickHandler::OnPointerClick when it is released over the
//            same click handler and never became a drag
//   drag     IBeginDragHandler / IDragHandler / IEndDragHandler, once the press
//            moved more than kDragThreshold pixels and an IDragHandler exists;
//            that handler also gets IInitializePotentialDragHandler at the down
class EventSystem {
 public:
  static constexpr float kDragThreshold = 10;

  // What a press at a screen point would hit.
  static GameObject* Raycast(Vec2 screen);
  static GameObject* RaycastUi(Vec2 screen);
  static Collider2D* RaycastColliders(Vec2 screen);
  // Where a tap aims at an object: the centre of a UI element's rectangle, or the
  // object's position (plus its collider's offset) through the main camera.
  static std::optional<Vec2> ScreenCenterOf(GameObject& object);

  void Process(const std::vector<InputEvent>& events);

 private:
  struct Press {
    PointerEventData data;
    Ref<Component> down, up, click, drag;
  };
  void Down(const InputEvent& e);
  void Move(const InputEvent& e);
  void Up(const InputEvent& e);
  Press* Find(int pointerId);

  std::vector<Press> presses_;
};

}  // namespace engine
