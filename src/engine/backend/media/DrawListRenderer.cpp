#include "engine/backend/media/DrawListRenderer.h"

#include "engine/backend/media/AxisAlignedQuad.h"
#include "engine/backend/media/TriangleSplitter.h"

#include <cmath>

namespace engine {
namespace {

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround((v < 0 ? 0 : (v > 1 ? 1 : v)) * 255)); }

// Whole output pixels covering `r`.
SDL_Rect Pixels(const Rect& r) {
  int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  int x1 = static_cast<int>(std::ceil(r.xMax())), y1 = static_cast<int>(std::ceil(r.yMax()));
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, TtfFontMetrics& fonts)
    : renderer_(renderer), textures_(renderer, fonts) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Letterbox DrawListRenderer::letterbox() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return Letterbox::Fit(w, h);
}

void DrawListRenderer::Draw(const DrawList& list) {
  Letterbox box = letterbox();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_Rect frame = Pixels(box.reference());
  const Color& c = list.clearColor;
  SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), 255);
  SDL_RenderFillRect(renderer_, &frame);
  // Untextured triangles blend by the draw mode, textured ones by their texture's.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const auto& command : list.commands) DrawCommand(command, box, frame);
  SDL_RenderSetClipRect(renderer_, nullptr);
  textures_.EndFrame();
}

void DrawListRenderer::DrawCommand(const engine::DrawCommand& command, const Letterbox& box, const SDL_Rect& frame) {
  if (command.vertices.empty()) return;
  SDL_FRect uv;
  SDL_Texture* texture = textures_.Get(command.texture, box.scale, uv);
  // An image that cannot be read draws nothing rather than a coloured block.
  if (!texture && command.texture.kind != DrawTexture::Kind::None) return;
  SDL_Rect clip = frame;
  if (command.clip) {
    SDL_Rect own = Pixels(box.ToOutput(command.clipRect));
    if (!SDL_IntersectRect(&frame, &own, &clip)) return;
  }
  SDL_RenderSetClipRect(renderer_, &clip);
  vertices_.resize(command.vertices.size());
  for (std::size_t i = 0; i < command.vertices.size(); ++i) {
    const DrawVertex& v = command.vertices[i];
    Vec2 p = box.ToOutput(v.position);
    vertices_[i] = {{p.x, p.y},
                    {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                    {uv.x + v.uv.x * uv.w, uv.y + v.uv.y * uv.h}};
  }
  if (software_) {
    if (auto quad = AxisAlignedQuad::Match(vertices_, command.indices)) {
      quad->Draw(renderer_, texture);
      return;
    }
    pieces_.clear();
    TriangleSplitter::Split(vertices_, command.indices, pieces_);
    SDL_RenderGeometry(renderer_, texture, pieces_.data(), static_cast<int>(pieces_.size()), nullptr, 0);
    return;
  }
  const int* indices = command.indices.empty() ? nullptr : command.indices.data();
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices,
                     static_cast<int>(command.indices.size()));
}

}  // namespace engine
