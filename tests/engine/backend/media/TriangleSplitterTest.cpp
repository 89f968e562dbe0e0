/*
 * Cuts a screen-sized quad and checks that the pieces are narrow, cover the same area and keep
 * their texture mapping, then checks that a small triangle stays one triangle. Output is a plain
 * vertex list, three entries to a triangle.
 */
#include "engine/backend/media/TriangleSplitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Half the cross product of two edges; the absolute value makes the winding order irrelevant.
float Area(const SDL_Vertex* t) {
  return std::fabs((t[1].position.x - t[0].position.x) * (t[2].position.y - t[0].position.y) -
                   (t[2].position.x - t[0].position.x) * (t[1].position.y - t[0].position.y)) /
         2;
}

TEST(TriangleSplitterTest, CutsLargeTrianglesIntoSmallOnesThatCoverTheSameArea) {
  // A full-screen quad, uv following x and y, colour fading left to right.
  std::vector<SDL_Vertex> quad = {{{0, 1920}, {255, 0, 0, 255}, {0, 1}},
                                  {{0, 0}, {255, 0, 0, 255}, {0, 0}},
                                  {{1080, 0}, {0, 0, 255, 255}, {1, 0}},
                                  {{1080, 1920}, {0, 0, 255, 255}, {1, 1}}};
  std::vector<SDL_Vertex> out;
  engine::TriangleSplitter::Split(quad, {0, 1, 2, 0, 2, 3}, out);
  ASSERT_EQ(out.size() % 3, 0u);
  // The quad went in as two triangles, six vertices, so more than six proves that something was
  // cut.
  EXPECT_GT(out.size(), 6u);
  float area = 0;
  for (std::size_t i = 0; i < out.size(); i += 3) {
    const SDL_Vertex* t = &out[i];
    area += Area(t);
    for (int k = 0; k < 3; ++k) {
      // uv stays the same affine function of the position.
      EXPECT_NEAR(t[k].tex_coord.x, t[k].position.x / 1080, 1e-5);
      EXPECT_NEAR(t[k].tex_coord.y, t[k].position.y / 1920, 1e-5);
    }
    float w = std::max({t[0].position.x, t[1].position.x, t[2].position.x}) -
              std::min({t[0].position.x, t[1].position.x, t[2].position.x});
    EXPECT_LE(w, engine::TriangleSplitter::kMaxExtent);
  }
  // The sum nears 2,073,600, where neighbouring floats lie 0.125 apart, so the tolerance leaves
  // room for rounding.
  EXPECT_NEAR(area, 1080.f * 1920.f, 1);
}

TEST(TriangleSplitterTest, LeavesSmallTrianglesAlone) {
  std::vector<SDL_Vertex> tri = {{{0, 0}, {255, 255, 255, 255}, {0, 0}},
                                 {{100, 0}, {255, 255, 255, 255}, {1, 0}},
                                 {{0, 100}, {255, 255, 255, 255}, {0, 1}}};
  std::vector<SDL_Vertex> out;
  // With no indices the vertices are taken in order.
  engine::TriangleSplitter::Split(tri, {}, out);
  EXPECT_EQ(out.size(), 3u);
}

}  // namespace
