#pragma once
#include <functional>
#include <string>

#include "engine/ui/CanvasNode.h"

namespace engine {

class Canvas;
class GameObject;

// Walks a root canvas depth first in draw order (a parent before its children,
// earlier siblings before later ones), skipping inactive objects, and hands each
// element its screen placement, group alpha, group rules and clip. Drawing and
// raycasting both use it, so what a press hits is what the player sees.
class CanvasWalker {
 public:
  using Visit = std::function<void(const CanvasNode&)>;
  static void Walk(Canvas& canvas, const Visit& visit);

 private:
  explicit CanvasWalker(const Visit& visit) : visit_(visit) {}
  void VisitObject(GameObject& object, const CanvasNode& parent);

  const Visit& visit_;
  std::string path_;
};

}  // namespace engine
