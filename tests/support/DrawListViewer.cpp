/*
 * Answers questions about a frame's draw list by scanning its commands in order. Lookups compare
 * the source path exactly, and the geometry helpers work from a command's vertices and indices
 * alone.
 */
#include "support/DrawListViewer.h"

#include <algorithm>
#include <cmath>

namespace testing_support {

// The pointers lead into the viewed list, so they hold just as long as that list lives unchanged.
std::vector<const engine::DrawCommand*> DrawListViewer::BySource(const std::string& path) const {
  std::vector<const engine::DrawCommand*> out;
  for (const auto& c : list_.commands)
    if (c.source == path) out.push_back(&c);
  return out;
}

int DrawListViewer::IndexOf(const std::string& path) const {
  for (std::size_t i = 0; i < list_.commands.size(); ++i)
    if (list_.commands[i].source == path) return static_cast<int>(i);
  return -1;
}

std::vector<std::string> DrawListViewer::Texts() const {
  std::vector<std::string> out;
  for (const auto& c : list_.commands)
    if (c.texture.kind == engine::DrawTexture::Kind::Text) out.push_back(c.texture.key);
  return out;
}

engine::Rect DrawListViewer::Bounds(const engine::DrawCommand& cmd) {
  if (cmd.vertices.empty()) return {};
  // Starting from the first vertex, not from zero, keeps the origin out of the bounds.
  float x0 = cmd.vertices[0].position.x, x1 = x0, y0 = cmd.vertices[0].position.y, y1 = y0;
  for (const auto& v : cmd.vertices) {
    x0 = std::min(x0, v.position.x);
    x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y);
    y1 = std::max(y1, v.position.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Overlapping triangles count twice, and leftover indices short of a triangle are skipped.
float DrawListViewer::Area(const engine::DrawCommand& cmd) {
  float area = 0;
  for (std::size_t i = 0; i + 2 < cmd.indices.size(); i += 3) {
    auto a = cmd.vertices[cmd.indices[i]].position, b = cmd.vertices[cmd.indices[i + 1]].position,
         c = cmd.vertices[cmd.indices[i + 2]].position;
    // Half the cross product: (0,0), (10,0), (10,10) gives |10*10 - 0*10| / 2 = 50. The absolute
    // value makes winding irrelevant.
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
  }
  return area;
}

}  // namespace testing_support
