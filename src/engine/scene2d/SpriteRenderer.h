#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/DrawList.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

class Camera;

// Draws a sprite in the 2D scene at its transform, Transform::kPixelsPerUnit
// reference pixels to a world unit. Sorting layer, then sorting order, decide what
// covers what; the "Top" layer stays above every canvas.
class SpriteRenderer : public Component {
 public:
  static void Reflect(FieldSet<SpriteRenderer>& fields);

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void sprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
  Color color() const { return color_; }
  void color(Color c) { color_ = c; }
  bool flipX() const { return flipX_; }
  void flipX(bool v) { flipX_ = v; }
  bool flipY() const { return flipY_; }
  void flipY(bool v) { flipY_ = v; }
  const std::string& sortingLayerName() const { return sortingLayer_; }
  void sortingLayerName(std::string layer) { sortingLayer_ = std::move(layer); }
  int sortingOrder() const { return sortingOrder_; }
  void sortingOrder(int order) { sortingOrder_ = order; }

  static constexpr const char* kTopLayer = "Top";
  bool isTopLayer() const { return sortingLayer_ == kTopLayer; }

  // Appends the sprite's quad as `camera` sees it.
  void Draw(const Camera& camera, DrawList& out) const;
  static const std::vector<SpriteRenderer*>& enabledRenderers();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::White();
  bool flipX_ = false, flipY_ = false;
  std::string sortingLayer_ = "Default";
  int sortingOrder_ = 0;
};

}  // namespace engine
