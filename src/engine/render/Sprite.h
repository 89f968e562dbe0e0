#pragma once
#include <memory>

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "engine/render/Texture.h"

namespace engine {

// A region of a texture with a pivot. Sprites load by path from SVG or PNG files
// (the whole image, pivot at the centre); `border` (left, bottom, right, top, in
// texture pixels) marks the nine-slice edges of panels and buttons.
struct Sprite {
  std::shared_ptr<Texture> texture;
  Rect rect;               // pixels of the texture, origin top left
  Vec2 pivot{0.5f, 0.5f};  // 0..1 within rect, y up
  float border[4] = {0, 0, 0, 0};

  Vec2 size() const { return rect.size(); }
  bool hasBorder() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }

  // A sprite made in code from a texture (the whole texture unless a rect is given).
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot);
};

}  // namespace engine
