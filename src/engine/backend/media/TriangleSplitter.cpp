/*
 * Cuts large triangles into smaller ones by joining the midpoints of their sides, again and again,
 * until each piece fits or the depth limit is reached. Split walks the input three corners at a
 * time and SplitTriangle recurses, appending finished pieces to the caller's list, which is not
 * cleared first.
 */
#include "engine/backend/media/TriangleSplitter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

SDL_Vertex Mid(const SDL_Vertex& p, const SDL_Vertex& q) {
  // The sum is taken as int, so it cannot wrap, and halves round up: 0 and 255 give 128.
  auto half = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
  SDL_Vertex m;
  m.position = {(p.position.x + q.position.x) / 2, (p.position.y + q.position.y) / 2};
  m.color = {half(p.color.r, q.color.r), half(p.color.g, q.color.g), half(p.color.b, q.color.b),
             half(p.color.a, q.color.a)};
  m.tex_coord = {(p.tex_coord.x + q.tex_coord.x) / 2, (p.tex_coord.y + q.tex_coord.y) / 2};
  return m;
}

float Extent(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  float w = std::max({a.position.x, b.position.x, c.position.x}) - std::min({a.position.x, b.position.x, c.position.x});
  float h = std::max({a.position.y, b.position.y, c.position.y}) - std::min({a.position.y, b.position.y, c.position.y});
  return std::max(w, h);
}

}  // namespace

void TriangleSplitter::Split(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                             std::vector<SDL_Vertex>& out) {
  // Without indices, the vertices are taken in order.
  auto at = [&](std::size_t i) { return indices.empty() ? static_cast<int>(i) : indices[i]; };
  const std::size_t count = indices.empty() ? vertices.size() : indices.size();
  // One or two leftover corners are dropped; count - 2 would wrap on an empty list.
  for (std::size_t i = 0; i + 2 < count; i += 3)
    SplitTriangle(vertices[at(i)], vertices[at(i + 1)], vertices[at(i + 2)], 0, out);
}

void TriangleSplitter::SplitTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth,
                                     std::vector<SDL_Vertex>& out) {
  // Twelve halvings bring any on-screen triangle far below the limit.
  if (depth >= 12 || !(Extent(a, b, c) > kMaxExtent)) {
    out.insert(out.end(), {a, b, c});
    return;
  }
  // Each piece has half the extent and keeps the corner order: 1000 px becomes 500, then 250,
  // giving 16 triangles.
  SDL_Vertex ab = Mid(a, b), bc = Mid(b, c), ca = Mid(c, a);
  SplitTriangle(a, ab, ca, depth + 1, out);
  SplitTriangle(ab, b, bc, depth + 1, out);
  SplitTriangle(ca, bc, c, depth + 1, out);
  SplitTriangle(ab, bc, ca, depth + 1, out);
}

}  // namespace engine
