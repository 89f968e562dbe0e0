#pragma once
#include "engine/backend/DrawList.h"

namespace engine {

class Canvas;

// Fills the frame's draw list, back to front:
//   1. the main camera's background colour (the clear colour)
//   2. screen-space camera canvases and sprites together, by sorting order
//      (a canvas draws over sprites of the same order)
//   3. screen-space overlay canvases, by sorting order
//   4. sprites of the "Top" sorting layer, by sorting order, above every canvas
// Within a canvas, parents draw before children and earlier siblings before later
// ones. Sprites need the main camera; without one only canvases are drawn. Runs
// as the Render frame phase.
class SceneRenderer {
 public:
  static void Build(DrawList& out);
  static void DrawCanvas(Canvas& canvas, DrawList& out);
};

}  // namespace engine
