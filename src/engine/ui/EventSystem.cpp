/*
 * Keeps one record per held pointer, from its down event to its up event, and sends each later
 * event to the handlers found at the down, wherever the pointer has gone since. The hit test runs
 * at the down and once more at the release, to decide on a click. UI is tried first by walking the
 * canvases in draw order, and colliders only when no UI was hit. Records outlive a frame, so a
 * press may span many calls of Process.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystems.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/Collider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/ModalLayer.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Point in the element's (possibly turned or mirrored) quad on screen.
bool InsideQuad(const CanvasNode& node, Vec2 p) {
  // The point is inside when it lies on the same side of all four edges. Which side that is
  // depends on mirroring, so only mixed signs count as outside; a point on an edge gives zero and
  // counts as inside. A quad shrunk to a point would give zero everywhere and accept any point,
  // hence the size check.
  Vec2 c[4];
  node.ScreenCorners(c);
  bool anyPositive = false, anyNegative = false;
  for (int i = 0; i < 4; ++i) {
    Vec2 a = c[i], b = c[(i + 1) % 4];
    float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    anyPositive = anyPositive || cross > 0;
    anyNegative = anyNegative || cross < 0;
  }
  return !(anyPositive && anyNegative) && node.rect.width > 0 && node.rect.height > 0;
}

// An object counts as within itself, so a modal layer's own graphic can be hit.
bool IsWithin(const GameObject* object, const GameObject* root) {
  for (const GameObject* o = object; o; o = o->parent())
    if (o == root) return true;
  return false;
}

// Nearest object first, then component order on that object. A disabled handler is passed over and
// the search goes on upwards. From null it finds nothing, so a press on empty space is still
// recorded, with no handlers.
template <class Handler>
Component* FindHandler(GameObject* from) {
  for (GameObject* o = from; o; o = o->parent())
    for (int i = 0; i < o->componentCount(); ++i) {
      Component* c = o->componentAt(i);
      if (dynamic_cast<Handler*>(c) && c->isActiveAndEnabled()) return c;
    }
  return nullptr;
}

template <class Handler>
void Send(const Ref<Component>& target, const char* what, PointerEventData& data,
          void (Handler::*method)(PointerEventData&)) {
  // Checked again at every send, because the handler may have been disabled since the down. The
  // cast also drops components that lack this interface, which lets the drag target be offered the
  // optional drag events.
  Component* c = target.get();
  auto* h = dynamic_cast<Handler*>(c);
  if (!h || !c->isActiveAndEnabled()) return;
  World::Guard(c, what, [&] { (h->*method)(data); });
}

}  // namespace

GameObject* EventSystem::RaycastUi(Vec2 screen) {
  ModalLayer* modal = ModalLayer::Top();
  GameObject* hit = nullptr;
  for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
    CanvasWalker::Walk(*canvas, [&](const CanvasNode& node) {
      if (!node.graphic || !node.graphic->raycastTarget() || !node.blocksRaycasts) return;
      if (node.clip && !node.clipRect.Contains(screen)) return;
      if (modal && !IsWithin(node.object, modal->gameObject())) return;
      // Later nodes are drawn on top, so each match replaces the one before and the last stands.
      if (InsideQuad(node, screen)) hit = node.object;
    });
  }
  // A press that misses everything in the layer lands on the layer itself and so never reaches the
  // colliders behind it.
  if (!hit && modal) hit = modal->gameObject();
  return hit;
}

Collider2D* EventSystem::RaycastColliders(Vec2 screen) {
  Camera* camera = Camera::main();
  if (!camera || ModalLayer::Top()) return nullptr;
  return Collider2D::TopmostAt(camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy());
}

GameObject* EventSystem::Raycast(Vec2 screen) {
  if (GameObject* ui = RaycastUi(screen)) return ui;
  Collider2D* c = RaycastColliders(screen);
  return c ? c->gameObject() : nullptr;
}

std::optional<Vec2> EventSystem::ScreenCenterOf(GameObject& object) {
  Canvas* root = nullptr;
  for (GameObject* o = &object; o; o = o->parent()) {
    auto* rt = dynamic_cast<RectTransform*>(o->transform());
    // The climb goes on to the top, so the outermost canvas wins; only that one can be walked as a
    // root.
    if (rt && rt->parts().canvas) root = rt->parts().canvas;
  }
  if (root) {
    std::optional<Vec2> found;
    CanvasWalker::Walk(*root, [&](const CanvasNode& node) {
      // The walk skips inactive objects, so for a hidden element the result stays empty.
      if (node.object == &object) found = node.ToScreen(node.rect.center());
    });
    return found;
  }
  Camera* camera = Camera::main();
  if (!camera || !object.activeInHierarchy()) return std::nullopt;
  Vec3 p = object.transform()->position();
  // The offset is in the object's own space, so it has to go through the full matrix to follow
  // turning and scaling.
  if (auto* c = object.GetComponent<Collider2D>())
    p = object.transform()->localToWorldMatrix().MultiplyPoint(Vec3(c->offset()));
  Vec3 s = camera->WorldToScreenPoint(p);
  return Vec2{s.x, s.y};
}

EventSystem::Press* EventSystem::Find(int pointerId) {
  for (Press& p : presses_)
    if (p.data.pointerId == pointerId) return &p;
  return nullptr;
}

void EventSystem::Down(const InputEvent& e) {
  if (Find(e.pointerId)) Up(e);  // a lost release: finish the old press first
  GameObject* target = Raycast(e.position);
  Press& press = presses_.emplace_back();
  press.data.pointerId = e.pointerId;
  press.data.position = press.data.pressPosition = e.position;
  press.data.pressTarget = target;
  press.down = FindHandler<IPointerDownHandler>(target);
  press.up = FindHandler<IPointerUpHandler>(target);
  press.click = FindHandler<IPointerClickHandler>(target);
  press.drag = FindHandler<IDragHandler>(target);
  // Handlers get a copy: what they change in it does not reach the stored press.
  PointerEventData data = press.data;
  Send(press.down, "OnPointerDown", data, &IPointerDownHandler::OnPointerDown);
  Send(press.drag, "OnInitializePotentialDrag", data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
  ModalLayer* modal = ModalLayer::Top();
  // True for a press on the layer's own graphic as well as for one that hit nothing inside the
  // layer.
  if (modal && target == modal->gameObject()) modal->onPress.Raise();
}

void EventSystem::Move(const InputEvent& e) {
  Press* press = Find(e.pointerId);
  if (!press) return;
  PointerEventData& d = press->data;
  d.delta = e.position - d.position;
  d.position = e.position;
  // Measured from where the press began, not from the last move, and strictly greater: 6 across
  // and 8 down is exactly 10 and not yet a drag. The move that crosses the limit sends OnBeginDrag
  // and then OnDrag.
  if (!d.dragging && press->drag && (d.position - d.pressPosition).Length() > kDragThreshold) {
    d.dragging = true;
    d.eligibleForClick = false;
    PointerEventData data = d;
    Send(press->drag, "OnBeginDrag", data, &IBeginDragHandler::OnBeginDrag);
  }
  if (d.dragging) {
    PointerEventData data = d;
    Send(press->drag, "OnDrag", data, &IDragHandler::OnDrag);
  }
}

void EventSystem::Up(const InputEvent& e) {
  Press* found = Find(e.pointerId);
  if (!found) return;
  // Copied and removed before any handler runs, so the press is already over for whatever they do;
  // the found pointer is no longer valid after the erase.
  Press press = *found;
  presses_.erase(presses_.begin() + (found - presses_.data()));
  if (press.data.position != e.position) {
    press.data.delta = e.position - press.data.position;
    press.data.position = e.position;
  }
  PointerEventData data = press.data;
  Send(press.up, "OnPointerUp", data, &IPointerUpHandler::OnPointerUp);
  if (press.data.eligibleForClick && press.click) {
    // The handlers are compared, not the objects hit, so a press may start on a button's label and
    // end on its background. This runs after OnPointerUp, so what that handler hides or moves
    // counts here.
    Component* now = FindHandler<IPointerClickHandler>(Raycast(e.position));
    if (now == press.click.get()) Send(press.click, "OnPointerClick", data, &IPointerClickHandler::OnPointerClick);
  }
  if (press.data.dragging) Send(press.drag, "OnEndDrag", data, &IEndDragHandler::OnEndDrag);
}

void EventSystem::Process(const std::vector<InputEvent>& events) {
  for (const InputEvent& e : events) {
    if (e.type == InputEvent::Type::PointerDown) Down(e);
    if (e.type == InputEvent::Type::PointerMove) Move(e);
    if (e.type == InputEvent::Type::PointerUp) Up(e);
  }
  // Comes after the pointer events, and also runs in frames that have none.
  ModalLayer::DeliverBackKey();
}

ENGINE_REGISTER_WORLD_SYSTEM(EventSystem, [](World& world) {
  auto system = std::make_shared<EventSystem>();
  // The hook's copy of the shared pointer keeps the system and its open presses alive between
  // frames.
  world.AddPhaseHook(FramePhase::Input, [system] {
    if (Application::HasCurrent()) system->Process(Input::pointerEvents());
  });
});

}  // namespace engine
