#pragma once
#include <algorithm>
#include <string>

#include "engine/backend/DrawList.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"

namespace engine {

class GameObject;
class Graphic;
class Outline;

// One element of a canvas as a walk over it sees it: where it is on screen, how
// faded, and what clips it. Canvas space has y up and its origin at the screen's
// centre; screen space is the reference screen, origin top left, y down.
struct CanvasNode {
  GameObject* object = nullptr;
  const std::string* path = nullptr;
  Graphic* graphic = nullptr;  // the enabled Graphic on the object, if any
  Outline* outline = nullptr;  // and its enabled Outline
  Matrix4x4 world;             // canvas space ← the element's own space
  Rect rect;                   // the RectTransform's rectangle in its own space
  float alpha = 1;             // product of the CanvasGroups above it
  bool blocksRaycasts = true;
  bool clip = false;
  Rect clipRect;  // screen space

  Vec2 ToScreen(Vec2 local) const {
    Vec3 c = world.MultiplyPoint({local.x, local.y, 0});
    return {c.x + kReferenceWidth * 0.5f, kReferenceHeight * 0.5f - c.y};
  }
  // The rectangle's corners on screen, going round: bottom left, top left, top
  // right, bottom right of its own space.
  void ScreenCorners(Vec2 out[4]) const {
    out[0] = ToScreen(rect.min());
    out[1] = ToScreen({rect.x, rect.yMax()});
    out[2] = ToScreen(rect.max());
    out[3] = ToScreen({rect.xMax(), rect.y});
  }
  // Whether `local` (a rectangle of its own space) reaches into what is seen of the
  // screen: the reference area, and its clip if it has one.
  bool Shows(const Rect& local) const {
    const Vec2 corners[4] = {ToScreen(local.min()), ToScreen({local.x, local.yMax()}), ToScreen(local.max()),
                             ToScreen({local.xMax(), local.y})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
      x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
      y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    const Rect seen = clip ? clipRect : Rect{0, 0, kReferenceWidth, kReferenceHeight};
    return x1 > std::max(seen.x, 0.0f) && y1 > std::max(seen.y, 0.0f) &&
           x0 < std::min(seen.xMax(), static_cast<float>(kReferenceWidth)) &&
           y0 < std::min(seen.yMax(), static_cast<float>(kReferenceHeight));
  }
  // Starts a command of this element, clipped as the element is.
  DrawCommand& NewCommand(DrawList& list) const {
    DrawCommand& cmd = list.Add();
    cmd.clip = clip;
    cmd.clipRect = clipRect;
    if (path) cmd.source = *path;
    return cmd;
  }
};

}  // namespace engine
