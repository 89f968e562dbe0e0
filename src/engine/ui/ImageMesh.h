#pragma once
#include "engine/backend/DrawList.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/ui/CanvasNode.h"

namespace engine {

// Writes the triangles of an image into a draw command: positions in the element's
// own space go to the screen through `node`; `uv` is the sprite's region of its
// texture (x, y at the rectangle's bottom left, a negative height because v grows
// downwards).
class ImageMesh {
 public:
  ImageMesh(const CanvasNode& node, DrawCommand& cmd, Color color, Rect uv)
      : node_(node), cmd_(cmd), color_(color), uv_(uv) {}

  void Simple(const Rect& r);
  // `border` is left, bottom, right, top in sprite pixels; `spriteSize` in pixels.
  void Sliced(const Rect& r, const float border[4], Vec2 spriteSize);
  void Horizontal(const Rect& r, float amount, int origin);
  void Vertical(const Rect& r, float amount, int origin);
  void Radial(const Rect& r, float amount, int origin, bool clockwise);

 private:
  int Vertex(Vec2 local, Vec2 uv);
  // A quad whose uv follows its position linearly over the rectangle `frame`.
  void LinearQuad(const Rect& frame, const Rect& quad);
  Vec2 UvAt(const Rect& frame, Vec2 p) const;

  const CanvasNode& node_;
  DrawCommand& cmd_;
  Color color_;
  Rect uv_;
};

}  // namespace engine
