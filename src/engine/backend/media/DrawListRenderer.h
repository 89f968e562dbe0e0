#pragma once
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/backend/DrawList.h"
#include "engine/backend/media/AxisAlignedQuad.h"
#include "engine/backend/media/Letterbox.h"
#include "engine/backend/media/TextureCache.h"

namespace engine {

class TtfFontMetrics;

// Draws the engine's draw list with one SDL renderer: black bars, the clear colour
// over the reference area (unless full-screen opaque art hides it), then every
// command as SDL_RenderGeometry triangles in output pixels, clipped to the
// reference area and to the command's own clip. Full-screen art is copied 1:1 from
// a texture of the frame's size; on a GPU, so is other art that holds still.
class DrawListRenderer {
 public:
  DrawListRenderer(SDL_Renderer* renderer, TtfFontMetrics& fonts);

  void Draw(const DrawList& list);
  // Makes images queued by TextureCache::Prepare for the present output, for up to
  // `budgetSeconds`.
  void PrepareSome(double budgetSeconds);
  Letterbox letterbox() const;
  TextureCache& textures() { return textures_; }

 private:
  void DrawCommand(const engine::DrawCommand& command, const Letterbox& box, const SDL_Rect& frame);
  void ClearBars(const SDL_Rect& frame);
  void AddNewTexts(const engine::DrawList& list, float scale);
  void MapVertices(const engine::DrawCommand& command, const Letterbox& box, const SDL_FRect& uv);
  std::optional<AxisAlignedQuad> FullFrameImage(const engine::DrawCommand& command, const Letterbox& box,
                                                const SDL_Rect& frame);
  bool HidesFrame(const engine::DrawCommand& command, const Letterbox& box, const SDL_Rect& frame);
  bool DrawSteady(const engine::DrawCommand& command, const Letterbox& box, const SDL_Rect& frame);

  SDL_Renderer* renderer_;
  TextureCache textures_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<SDL_Vertex> pieces_;
  bool software_ = false;
};

}  // namespace engine
