/*
 * Carries placement, fade and clipping down a canvas tree by value: each object starts from a copy
 * of its parent's node, changes it, shows it to the visitor and passes it on to its children. The
 * path text is one buffer shared by the whole walk, so a visitor that wants to keep it has to copy
 * it.
 */
#include "engine/ui/CanvasWalker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A turned mask clips to the upright box around its corners: a 100 x 100 square turned by 45
// degrees clips about 141 x 141.
Rect ScreenBounds(const CanvasNode& node) {
  Vec2 c[4];
  node.ScreenCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vec2& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void ApplyGroup(const RectTransform::Parts& parts, CanvasNode& node) {
  node.graphic = parts.graphic;
  node.outline = parts.outline;
  // Groups add up going down: 0.5 inside 0.5 gives 0.25, and once rays are off no inner group
  // turns them on again.
  if (const CanvasGroup* g = parts.group) {
    node.alpha *= g->alpha();
    node.blocksRaycasts = node.blocksRaycasts && g->blocksRaycasts();
  }
}

// A mask clips what lies inside it, not itself.
void ApplyMask(const RectTransform::Parts* parts, CanvasNode& node) {
  if (!parts || !parts->mask) return;
  Rect bounds = ScreenBounds(node);
  node.clipRect = node.clip ? Rect::Intersect(node.clipRect, bounds) : bounds;
  node.clip = true;
}

}  // namespace

void CanvasWalker::Walk(Canvas& canvas, const Visit& visit) {
  CanvasWalker walker(visit);
  GameObject& root = *canvas.gameObject();
  walker.path_ = root.path();
  CanvasNode node;
  node.object = &root;
  node.path = &walker.path_;
  Vec2 size = Canvas::referenceResolution();
  // Centred on the canvas origin, so x runs from -540 to 540 and y from -960 to 960; the root's
  // own transform plays no part.
  node.rect = {-size.x / 2, -size.y / 2, size.x, size.y};
  auto* rt = dynamic_cast<RectTransform*>(root.transform());
  if (rt) ApplyGroup(rt->parts(), node);
  visit(node);
  ApplyMask(rt ? &rt->parts() : nullptr, node);
  for (int i = 0; i < root.childCount(); ++i) walker.VisitObject(*root.child(i), node);
}

void CanvasWalker::VisitObject(GameObject& object, const CanvasNode& parent) {
  if (!object.activeSelf()) return;
  const std::size_t pathLength = path_.size();
  path_ += '/';
  path_ += object.name();
  CanvasNode node = parent;
  node.object = &object;
  auto* rt = dynamic_cast<RectTransform*>(object.transform());
  if (rt) {
    node.world = parent.world * rt->LocalMatrixIn(parent.rect);
    node.rect = rt->RectIn(parent.rect);
    ApplyGroup(rt->parts(), node);
  } else {
    node.world = parent.world * object.transform()->localMatrix();
    node.rect = {};
    node.graphic = nullptr;
    node.outline = nullptr;
  }
  visit_(node);
  ApplyMask(rt ? &rt->parts() : nullptr, node);
  for (int i = 0; i < object.childCount(); ++i) VisitObject(*object.child(i), node);
  // Cuts the path back to the parent's, ready for the next sibling.
  path_.resize(pathLength);
}

}  // namespace engine
