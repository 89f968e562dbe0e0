/*
 * Match tests whether four vertices and six indices describe an upright rectangle of one colour,
 * and records its bounds and the texture coordinate at each edge; Draw turns that record into one
 * fill or copy. Anything else comes back as nullopt, so the caller needs another way to draw it.
 */
#include "engine/backend/media/AxisAlignedQuad.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// One tolerance serves both positions and texture coordinates: a thousandth of a pixel, or of the
// texture's width or height.
constexpr float kEpsilon = 1e-3f;
bool Same(float a, float b) { return std::fabs(a - b) < kEpsilon; }
bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

std::optional<AxisAlignedQuad> AxisAlignedQuad::Match(const std::vector<SDL_Vertex>& v,
                                                      const std::vector<int>& indices) {
  if (v.size() != 4 || indices.size() != 6) return std::nullopt;
  int used[4] = {0, 0, 0, 0};
  for (int i : indices) {
    if (i < 0 || i > 3) return std::nullopt;
    ++used[i];
  }
  if (std::find(std::begin(used), std::end(used), 0) != std::end(used)) return std::nullopt;
  float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
  for (const auto& p : v) {
    if (!SameColor(p.color, v[0].color)) return std::nullopt;
    x0 = std::min(x0, p.position.x), x1 = std::max(x1, p.position.x);
    y0 = std::min(y0, p.position.y), y1 = std::max(y1, p.position.y);
  }
  // Without width or height a vertex would lie on both opposite edges, and the corner test below
  // could not tell them apart.
  if (Same(x0, x1) || Same(y0, y1)) return std::nullopt;
  AxisAlignedQuad q{{x0, y0, x1 - x0, y1 - y0}, 0, 0, 0, 0, v[0].color};
  bool seen[4] = {false, false, false, false};  // the corners, each once
  bool haveU[2] = {false, false}, haveV[2] = {false, false};
  for (const auto& p : v) {
    bool left = Same(p.position.x, x0), right = Same(p.position.x, x1);
    bool top = Same(p.position.y, y0), bottom = Same(p.position.y, y1);
    if (!(left || right) || !(top || bottom)) return std::nullopt;
    // Corners number 0 top left, 1 top right, 2 bottom left, 3 bottom right; with four vertices, a
    // repeat means another corner is missing.
    int corner = (right ? 1 : 0) + (bottom ? 2 : 0);
    if (seen[corner]) return std::nullopt;
    seen[corner] = true;
    // u must depend on x alone and v on y alone, or the texture is turned.
    float& u = right ? q.u1 : q.u0;
    bool& hu = haveU[right ? 1 : 0];
    if (hu && !Same(u, p.tex_coord.x)) return std::nullopt;
    u = p.tex_coord.x, hu = true;
    float& w = bottom ? q.v1 : q.v0;
    bool& hv = haveV[bottom ? 1 : 0];
    if (hv && !Same(w, p.tex_coord.y)) return std::nullopt;
    w = p.tex_coord.y, hv = true;
  }
  return q;
}

void AxisAlignedQuad::Draw(SDL_Renderer* renderer, SDL_Texture* texture) const {
  if (!texture) {
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer, &dst);
    return;
  }
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  auto edge = [](float t, int size) { return static_cast<int>(std::lround(t * size)); };
  // The source runs from the lower to the higher coordinate and the flip restores the direction:
  // u0 = 0.75 and u1 = 0.25 on a texture 100 wide give x 25, width 50, flipped horizontally. A
  // span that rounds to nothing still takes one texel.
  int sx0 = edge(std::min(u0, u1), tw), sx1 = edge(std::max(u0, u1), tw);
  int sy0 = edge(std::min(v0, v1), th), sy1 = edge(std::max(v0, v1), th);
  SDL_Rect src{sx0, sy0, std::max(1, sx1 - sx0), std::max(1, sy1 - sy0)};
  int flip = (u0 > u1 ? SDL_FLIP_HORIZONTAL : 0) | (v0 > v1 ? SDL_FLIP_VERTICAL : 0);
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  SDL_RenderCopyExF(renderer, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  // The triangles of other commands carry their own colour: leave the texture plain.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
}

}  // namespace engine
