#pragma once
#include <vector>

#include <SDL.h>

namespace engine {

// SDL's software renderer (SDL 2.26) overflows inside SDL_RenderGeometry, and
// crashes, on a textured triangle that covers much of a large target with a large
// texture (a full-screen backdrop in a screenshot). Cutting triangles until none is
// wider or taller than kMaxExtent output pixels avoids it; the map from screen to
// texture is affine, so the pieces draw exactly the same pixels.
class TriangleSplitter {
 public:
  static constexpr float kMaxExtent = 256;

  // Appends the triangles of `indices` over `vertices` to `out` as a plain list.
  static void Split(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                    std::vector<SDL_Vertex>& out);

 private:
  static void SplitTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth,
                            std::vector<SDL_Vertex>& out);
};

}  // namespace engine
