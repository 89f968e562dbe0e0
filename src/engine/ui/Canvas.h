#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {

class RectTransform;

// The root of a UI tree. Its RectTransform always spans the 1080 x 1920 reference
// screen (the engine's only canvas scaling: the backend fits the reference screen
// to the window), so a canvas made in code with default settings lays out exactly
// as one from a scene file. A screen-space overlay canvas draws above the 2D scene;
// a screen-space camera canvas draws among the sprites by sorting order. A canvas
// inside another canvas is part of that one's tree and has no order of its own.
class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

  static void Reflect(FieldSet<Canvas>& fields);
  static Vec2 referenceResolution();

  RenderMode renderMode() const { return renderMode_; }
  void renderMode(RenderMode m) { renderMode_ = m; }
  int sortingOrder() const { return sortingOrder_; }
  void sortingOrder(int order) { sortingOrder_ = order; }

  bool isRootCanvas() const;

  // Enabled root canvases in draw order: camera-space ones first, then overlays,
  // each by sorting order (ties keep the order they were enabled in).
  static std::vector<Canvas*> RootCanvasesInDrawOrder();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
};

}  // namespace engine
