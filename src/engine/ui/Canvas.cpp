/*
 * Tracks the enabled canvases and lists the root ones in draw order. OnEnable marks the canvas on
 * its RectTransform and OnDisable removes the mark; isRootCanvas looks for such marks on the
 * ancestors, so the answer can change as they are enabled or disabled.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/backend/DrawList.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

template <>
struct EnumNames<Canvas::RenderMode> {
  static constexpr std::pair<const char*, Canvas::RenderMode> values[] = {
      {"ScreenSpaceOverlay", Canvas::RenderMode::ScreenSpaceOverlay},
      {"ScreenSpaceCamera", Canvas::RenderMode::ScreenSpaceCamera}};
};

namespace {
std::vector<Canvas*>& Enabled() {
  static std::vector<Canvas*> canvases;
  return canvases;
}
}  // namespace

void Canvas::Reflect(FieldSet<Canvas>& f) {
  f.Setter("renderMode", &Canvas::renderMode).Setter("sortingOrder", &Canvas::sortingOrder);
}

ENGINE_REGISTER_COMPONENT(Canvas);

Vec2 Canvas::referenceResolution() {
  return {static_cast<float>(kReferenceWidth), static_cast<float>(kReferenceHeight)};
}

void Canvas::Awake() {
  RectTransform* rt = RectTransform::Ensure(*gameObject());
  if (!isRootCanvas()) return;
  rt->anchorMin({0.5f, 0.5f});
  rt->anchorMax({0.5f, 0.5f});
  rt->pivot({0.5f, 0.5f});
  rt->sizeDelta(referenceResolution());
}

void Canvas::OnEnable() {
  RectTransform::Ensure(*gameObject())->parts().canvas = this;
  Enabled().push_back(this);
}

void Canvas::OnDisable() {
  auto& list = Enabled();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  auto* rt = dynamic_cast<RectTransform*>(transform());
  // Clears the mark only if it is still this canvas's own, so that of another canvas stays.
  if (rt && rt->parts().canvas == this) rt->parts().canvas = nullptr;
}

bool Canvas::isRootCanvas() const {
  // Starts at the parent, since the canvas's own mark must not count.
  for (GameObject* p = gameObject()->parent(); p; p = p->parent()) {
    auto* rt = dynamic_cast<RectTransform*>(p->transform());
    if (rt && rt->parts().canvas) return false;
  }
  return true;
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
  std::vector<Canvas*> out;
  for (Canvas* c : Enabled())
    if (c->isRootCanvas()) out.push_back(c);
  // Camera canvases come before overlays whatever their order: camera 5 precedes overlay 0. Within
  // a mode lower sortingOrder comes first, and ties keep the order of enabling.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    bool ao = a->renderMode_ == RenderMode::ScreenSpaceOverlay, bo = b->renderMode_ == RenderMode::ScreenSpaceOverlay;
    if (ao != bo) return !ao;
    return a->sortingOrder_ < b->sortingOrder_;
  });
  return out;
}

}  // namespace engine
