#pragma once
#include <optional>
#include <vector>

#include <SDL.h>

namespace engine {

// A command that is one upright rectangle of one colour, with the texture laid
// straight across it (an image, a nine-slice piece, a line of text): the software
// renderer draws it as a plain copy, exact and fast, instead of as triangles.
struct AxisAlignedQuad {
  SDL_FRect dst;
  float u0, v0, u1, v1;  // texture coordinates at the left, top, right and bottom edges
  SDL_Color color;

  static std::optional<AxisAlignedQuad> Match(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
  // Copies it (or fills it, without a texture) with the current blend mode.
  void Draw(SDL_Renderer* renderer, SDL_Texture* texture) const;
};

}  // namespace engine
