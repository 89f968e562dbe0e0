/*
 * Collects what a frame shows into the draw list in painting order. Build runs from the Render
 * phase hook and makes three passes over the sprites and root canvases, each item falling into a
 * pass by its layer or render mode. Sprites draw themselves through the main camera; a canvas is
 * walked node by node, and each graphic found adds its own output.
 */
#include "engine/ui/SceneRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/WorldSystems.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// One entry of the common sort. Just one of the two pointers is set, and the order is copied here
// so that both kinds compare alike.
struct Layered {
  int order = 0;
  Canvas* canvas = nullptr;
  SpriteRenderer* sprite = nullptr;
};

std::vector<SpriteRenderer*> TopLayerInOrder() {
  std::vector<SpriteRenderer*> out;
  for (SpriteRenderer* r : SpriteRenderer::enabledRenderers())
    if (r->isTopLayer()) out.push_back(r);
  // Stable, so sprites of equal order stay as enabledRenderers() lists them.
  std::stable_sort(out.begin(), out.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
    return a->sortingOrder() < b->sortingOrder();
  });
  return out;
}

void DrawScene(Camera* camera, const std::vector<Canvas*>& canvases, DrawList& out) {
  // One stable sort by order orders sprites and canvases together; sprites of
  // equal order keep the order they were enabled in.
  std::vector<Layered> items;
  // Sprites enter the list only with a camera, so the dereference in the drawing loop never meets
  // null.
  if (camera)
    for (SpriteRenderer* r : SpriteRenderer::enabledRenderers())
      if (!r->isTopLayer()) items.push_back({r->sortingOrder(), nullptr, r});
  for (Canvas* c : canvases)
    if (c->renderMode() == Canvas::RenderMode::ScreenSpaceCamera) items.push_back({c->sortingOrder(), c, nullptr});
  std::stable_sort(items.begin(), items.end(), [](const Layered& a, const Layered& b) {
    if (a.order != b.order) return a.order < b.order;
    // With both at order 5 the sprite sorts first and the canvas paints over it. Two of a kind
    // count as equal and keep the order they were added in.
    return !a.canvas && b.canvas;
  });
  for (const Layered& item : items) {
    if (item.canvas) SceneRenderer::DrawCanvas(*item.canvas, out);
    if (item.sprite) item.sprite->Draw(*camera, out);
  }
}

}  // namespace

void SceneRenderer::DrawCanvas(Canvas& canvas, DrawList& out) {
  CanvasWalker::Walk(canvas, [&out](const CanvasNode& node) {
    if (node.graphic) node.graphic->Draw(node, out);
  });
}

void SceneRenderer::Build(DrawList& out) {
  Camera* camera = Camera::main();
  if (camera) out.clearColor = camera->backgroundColor();
  std::vector<Canvas*> canvases = Canvas::RootCanvasesInDrawOrder();
  DrawScene(camera, canvases, out);
  for (Canvas* c : canvases)
    if (c->renderMode() == Canvas::RenderMode::ScreenSpaceOverlay) DrawCanvas(*c, out);
  if (camera)
    for (SpriteRenderer* r : TopLayerInOrder()) r->Draw(*camera, out);
}

ENGINE_REGISTER_WORLD_SYSTEM(SceneRenderer, [](World& world) {
  world.AddPhaseHook(FramePhase::Render, [] {
    if (Application::HasCurrent()) SceneRenderer::Build(Application::Current().drawList());
  });
});

}  // namespace engine
