/*
 * Builders and pixel checks for tests that render a hand-made draw list. Image and text textures
 * go into Quad, which turns them into a two-triangle command; after drawing, PixelAt reads a
 * colour and Near compares it.
 */
#pragma once
#include <SDL.h>

#include <string>

#include "engine/backend/DrawList.h"

namespace testing_support {

// The macro must be a string literal, since it is joined to the next one at compile time.
inline std::string RenderFixture(const std::string& name) { return TOWERPOP_TEST_FIXTURES "/assets/Render/" + name; }

inline engine::DrawTexture ImageTexture(const std::string& file, int w, int h) {
  engine::DrawTexture t;
  t.kind = engine::DrawTexture::Kind::Image;
  t.key = file;
  t.pixelWidth = w;
  t.pixelHeight = h;
  return t;
}

// The text itself is the key, with the font size kept beside it.
inline engine::DrawTexture TextTexture(const std::string& text, int fontSize, int w, int h) {
  engine::DrawTexture t;
  t.kind = engine::DrawTexture::Kind::Text;
  t.key = text;
  t.fontSize = fontSize;
  t.pixelWidth = w;
  t.pixelHeight = h;
  return t;
}

// Two triangles over `r` (reference pixels) showing `uv` of the texture.
inline engine::DrawCommand Quad(engine::DrawTexture texture, engine::Rect r,
                                engine::Color color = engine::Color::White(), engine::Rect uv = {0, 0, 1, 1}) {
  engine::DrawCommand c;
  c.texture = std::move(texture);
  c.vertices = {{{r.x, r.y}, color, {uv.x, uv.y}},
                {{r.xMax(), r.y}, color, {uv.xMax(), uv.y}},
                {{r.xMax(), r.yMax()}, color, {uv.xMax(), uv.yMax()}},
                {{r.x, r.yMax()}, color, {uv.x, uv.yMax()}}};
  // Both triangles share the diagonal from corner 0 to corner 2.
  c.indices = {0, 1, 2, 0, 2, 3};
  return c;
}

struct Rgba {
  int r, g, b, a;
};

// Expects four bytes a pixel in r, g, b, a order and a point inside the surface. Rows are stepped
// by pitch because they may be padded.
inline Rgba PixelAt(const SDL_Surface* s, int x, int y) {
  const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

// Ignores alpha. The limit is inclusive: 24 off passes, 25 fails.
inline bool Near(Rgba p, int r, int g, int b, int tolerance = 24) {
  return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

}  // namespace testing_support
