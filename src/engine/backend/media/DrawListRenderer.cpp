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
  SDL_Rect frame = Pixels(box.reference());
  AddNewTexts(list, box.scale);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  ClearBars(frame);
  // Full-screen art that hides every pixel of the reference area needs no clear
  // colour under it: on a software GPU a full-screen fill costs as much as the art.
  if (list.commands.empty() || !HidesFrame(list.commands.front(), box, frame)) {
    const Color& c = list.clearColor;
    SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), 255);
    SDL_RenderFillRect(renderer_, &frame);
  }
  // Untextured triangles blend by the draw mode, textured ones by their texture's.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const auto& command : list.commands) DrawCommand(command, box, frame);
  SDL_RenderSetClipRect(renderer_, nullptr);
  textures_.EndFrame();
}

// Text runs new this frame go into the atlas before anything is drawn: writing to a
// texture that draws of the frame already use makes the GPU finish them first, and
// on a software GPU that wait cost milliseconds per run.
void DrawListRenderer::AddNewTexts(const DrawList& list, float scale) {
  SDL_FRect uv;
  for (const auto& command : list.commands)
    if (command.texture.kind == DrawTexture::Kind::Text) textures_.Get(command.texture, scale, uv);
}

void DrawListRenderer::PrepareSome(double budgetSeconds) {
  if (!textures_.waiting()) return;
  Letterbox box = letterbox();
  SDL_Rect frame = Pixels(box.reference());
  textures_.PrepareSome(box.scale, frame.w, frame.h, budgetSeconds);
}

// Black outside the reference area: the bars beside or above and below it.
void DrawListRenderer::ClearBars(const SDL_Rect& frame) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const SDL_Rect bars[] = {{0, 0, frame.x, h},
                           {frame.x + frame.w, 0, w - frame.x - frame.w, h},
                           {frame.x, 0, frame.w, frame.y},
                           {frame.x, frame.y + frame.h, frame.w, h - frame.y - frame.h}};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  for (const SDL_Rect& bar : bars)
    if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
}

void DrawListRenderer::MapVertices(const engine::DrawCommand& command, const Letterbox& box, const SDL_FRect& uv) {
  vertices_.resize(command.vertices.size());
  for (std::size_t i = 0; i < command.vertices.size(); ++i) {
    const DrawVertex& v = command.vertices[i];
    Vec2 p = box.ToOutput(v.position);
    vertices_[i] = {{p.x, p.y},
                    {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                    {uv.x + v.uv.x * uv.w, uv.y + v.uv.y * uv.h}};
  }
}

// An upright image laid whole over the whole reference area (to within a pixel,
// as the reference rarely lands on whole output pixels); it is drawn 1:1 over the
// frame's pixels.
std::optional<AxisAlignedQuad> DrawListRenderer::FullFrameImage(const engine::DrawCommand& command,
                                                                const Letterbox& box, const SDL_Rect& frame) {
  if (command.texture.kind != DrawTexture::Kind::Image || command.vertices.size() != 4 || command.clip) return {};
  MapVertices(command, box, {0, 0, 1, 1});
  auto quad = AxisAlignedQuad::Match(vertices_, command.indices);
  auto near = [](float a, int b) { return std::fabs(a - static_cast<float>(b)) < 1; };
  if (!quad || quad->u0 != 0 || quad->v0 != 0 || quad->u1 != 1 || quad->v1 != 1 || !near(quad->dst.x, frame.x) ||
      !near(quad->dst.y, frame.y) || !near(quad->dst.x + quad->dst.w, frame.x + frame.w) ||
      !near(quad->dst.y + quad->dst.h, frame.y + frame.h))
    return {};
  quad->dst = {static_cast<float>(frame.x), static_cast<float>(frame.y), static_cast<float>(frame.w),
               static_cast<float>(frame.h)};
  return quad;
}

// An upright image laid whole over its quad, at a size it keeps, is copied 1:1 from
// a texture of its drawn size onto whole pixels (half a pixel at most from where it
// lies): a software GPU samples such a copy far more cheaply than a scaled one.
// Screenshots keep drawing it scaled from its size step, as they always have.
bool DrawListRenderer::DrawSteady(const engine::DrawCommand& command, const Letterbox& box, const SDL_Rect& frame) {
  if (command.texture.kind != DrawTexture::Kind::Image || command.vertices.size() != 4) return false;
  MapVertices(command, box, {0, 0, 1, 1});
  auto quad = AxisAlignedQuad::Match(vertices_, command.indices);
  if (!quad || quad->u0 != 0 || quad->v0 != 0 || quad->u1 != 1 || quad->v1 != 1) return false;
  const int w = static_cast<int>(std::lround(quad->dst.w)), h = static_cast<int>(std::lround(quad->dst.h));
  SDL_Texture* texture = textures_.GetSteady(command.texture, box.scale, w, h);
  if (!texture) return false;
  SDL_Rect clip = frame;
  if (command.clip) {
    SDL_Rect own = Pixels(box.ToOutput(command.clipRect));
    if (!SDL_IntersectRect(&frame, &own, &clip)) return true;
  }
  SDL_RenderSetClipRect(renderer_, &clip);
  quad->dst = {std::round(quad->dst.x), std::round(quad->dst.y), static_cast<float>(w), static_cast<float>(h)};
  quad->Draw(renderer_, texture);
  return true;
}

bool DrawListRenderer::HidesFrame(const engine::DrawCommand& command, const Letterbox& box, const SDL_Rect& frame) {
  auto quad = FullFrameImage(command, box, frame);
  bool opaque = false;
  return quad && quad->color.a == 255 && textures_.GetFitted(command.texture, box.scale, frame.w, frame.h, opaque) &&
         opaque;
}

void DrawListRenderer::DrawCommand(const engine::DrawCommand& command, const Letterbox& box, const SDL_Rect& frame) {
  if (command.vertices.empty()) return;
  if (auto quad = FullFrameImage(command, box, frame)) {
    bool opaque = false;
    if (SDL_Texture* fitted = textures_.GetFitted(command.texture, box.scale, frame.w, frame.h, opaque)) {
      SDL_RenderSetClipRect(renderer_, &frame);
      quad->Draw(renderer_, fitted);
    }
    return;
  }
  if (!software_ && DrawSteady(command, box, frame)) return;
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
  MapVertices(command, box, uv);
  // One upright quad of one colour is a plain copy on every renderer: exact on the
  // software one, and on a software GPU the same pipeline as every other copy.
  if (auto quad = AxisAlignedQuad::Match(vertices_, command.indices)) {
    quad->Draw(renderer_, texture);
    return;
  }
  if (software_) {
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
