/*
 * Turns an image's rectangle into triangles appended to one draw command, whole, nine-sliced or
 * partly filled. Each shape works out its corner points in the element's own space and sends them
 * through Vertex, which moves them to the screen and returns the index its triangles refer to.
 * Indices count from the vertices already in the command, so several shapes can share it.
 */
#include "engine/ui/ImageMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;

// The point of the rectangle's edge in the direction `degrees` from its centre, as
// seen on a square: each eighth of a turn sweeps one eighth of the area.
Vec2 EdgePoint(const Rect& r, float degrees) {
  float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  // The larger of the two is at least about 0.707, so the division below never meets zero. At 45
  // degrees both are 0.707 and the point lands exactly on the corner.
  float k = std::max(std::fabs(c), std::fabs(s));
  Vec2 half = r.size() * 0.5f;
  return r.center() + Vec2{c / k * half.x, s / k * half.y};
}
}  // namespace

int ImageMesh::Vertex(Vec2 local, Vec2 uv) {
  cmd_.vertices.push_back({node_.ToScreen(local), color_, uv});
  return static_cast<int>(cmd_.vertices.size()) - 1;
}

Vec2 ImageMesh::UvAt(const Rect& frame, Vec2 p) const {
  // A frame without width takes the left edge of the uv region instead of dividing by zero.
  float tx = frame.width != 0 ? (p.x - frame.x) / frame.width : 0;
  float ty = frame.height != 0 ? (p.y - frame.y) / frame.height : 0;
  return {uv_.x + tx * uv_.width, uv_.y + ty * uv_.height};
}

void ImageMesh::LinearQuad(const Rect& frame, const Rect& q) {
  if (q.width <= 0 || q.height <= 0) return;
  Vec2 p[4] = {q.min(), {q.x, q.yMax()}, q.max(), {q.xMax(), q.y}};
  int i0 = Vertex(p[0], UvAt(frame, p[0]));
  for (int k = 1; k < 4; ++k) Vertex(p[k], UvAt(frame, p[k]));
  cmd_.indices.insert(cmd_.indices.end(), {i0, i0 + 1, i0 + 2, i0, i0 + 2, i0 + 3});
}

void ImageMesh::Simple(const Rect& r) { LinearQuad(r, r); }

void ImageMesh::Sliced(const Rect& r, const float border[4], Vec2 spriteSize) {
  // Borders shrink together when the rectangle is smaller than the two of them.
  float sx = border[0] + border[2] > r.width ? r.width / (border[0] + border[2]) : 1;
  float sy = border[1] + border[3] > r.height ? r.height / (border[1] + border[3]) : 1;
  // Borders of 30 and 30 in a width of 40 give sx = 2/3: each becomes 20 wide and the middle
  // column is left empty. The uvs below keep the full borders, so their picture is squeezed, not
  // cropped.
  float xs[4] = {r.x, r.x + border[0] * sx, r.xMax() - border[2] * sx, r.xMax()};
  float ys[4] = {r.y, r.y + border[1] * sy, r.yMax() - border[3] * sy, r.yMax()};
  float us[4] = {0, border[0] / spriteSize.x, 1 - border[2] / spriteSize.x, 1};
  float vs[4] = {0, border[1] / spriteSize.y, 1 - border[3] / spriteSize.y, 1};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
      auto uv = [&](int c, int rw) { return Vec2{uv_.x + us[c] * uv_.width, uv_.y + vs[rw] * uv_.height}; };
      int i0 = Vertex({xs[col], ys[row]}, uv(col, row));
      Vertex({xs[col], ys[row + 1]}, uv(col, row + 1));
      Vertex({xs[col + 1], ys[row + 1]}, uv(col + 1, row + 1));
      Vertex({xs[col + 1], ys[row]}, uv(col + 1, row));
      cmd_.indices.insert(cmd_.indices.end(), {i0, i0 + 1, i0 + 2, i0, i0 + 2, i0 + 3});
    }
}

void ImageMesh::Horizontal(const Rect& r, float amount, int origin) {
  float w = r.width * amount;
  // The uv frame stays the whole rectangle, so a partial fill crops the picture rather than
  // squeezing it.
  LinearQuad(r, {origin == 1 ? r.xMax() - w : r.x, r.y, w, r.height});
}

void ImageMesh::Vertical(const Rect& r, float amount, int origin) {
  float h = r.height * amount;
  LinearQuad(r, {r.x, origin == 1 ? r.yMax() - h : r.y, r.width, h});
}

void ImageMesh::Radial(const Rect& r, float amount, int origin, bool clockwise) {
  if (amount <= 0 || r.width <= 0 || r.height <= 0) return;
  static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
  const float start = kStart[std::clamp(origin, 0, 3)];
  const float dir = clockwise ? -1.f : 1.f;
  const float sweep = 360.f * amount;
  // Edge points: the start, every corner passed (at most four), the end.
  float angles[6] = {start};
  int count = 1;
  // Corners lie at 45 degrees plus quarter turns, and this is the first one past the start: from
  // -90 it is -45, or -135 when clockwise.
  float firstCorner = std::floor((start + 45.f) / 90.f) * 90.f + 45.f;
  if (clockwise) firstCorner = std::ceil((start - 45.f) / 90.f) * 90.f - 45.f;
  // Stopping at five entries keeps the last slot free for the end point; a full turn uses all six.
  for (float a = firstCorner; (a - start) * dir < sweep && count < 5; a += dir * 90.f) angles[count++] = a;
  angles[count++] = start + dir * sweep;
  int centre = Vertex(r.center(), UvAt(r, r.center()));
  int prev = -1;
  for (int i = 0; i < count; ++i) {
    Vec2 p = EdgePoint(r, angles[i]);
    int v = Vertex(p, UvAt(r, p));
    // A quarter from the bottom, counterclockwise, has edge points at -90, -45 and 0 and so makes
    // two triangles.
    if (prev >= 0) cmd_.indices.insert(cmd_.indices.end(), {centre, prev, v});
    prev = v;
  }
}

}  // namespace engine
