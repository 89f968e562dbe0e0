/*
 * Packs painted surfaces, unpacks them and compares the pixels, with a limit on the packed size
 * for each pattern. Source surfaces have padded rows, so packing must follow the pitch and not
 * assume that rows touch. The remaining test covers input that yields an empty result.
 */
#include "engine/backend/media/PackedPixels.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>

namespace {

using Paint = std::function<Uint32(int x, int y)>;

// A surface with padding at each row's end, as SDL may give, painted by `paint`.
SDL_Surface* Painted(int w, int h, const Paint& paint) {
  // Three spare pixels make each row 12 bytes longer than the view needs: at a width of 100 the
  // pitch is 412, not 400.
  SDL_Surface* wide = SDL_CreateRGBSurfaceWithFormat(0, w + 3, h, 32, SDL_PIXELFORMAT_ABGR8888);
  // This view borrows the wide surface's pixels, so the wide surface must outlive it.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(wide->pixels, w, h, 32, wide->pitch, SDL_PIXELFORMAT_ABGR8888);
  // Fills the padding with a recognisable value before painting, so that padding read as pixels
  // would show up as a mismatch.
  std::memset(wide->pixels, 0xAB, static_cast<std::size_t>(wide->pitch) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch)[x] = paint(x, y);
  surface->userdata = wide;  // freed with it by Free below
  return surface;
}

// The owner is read from userdata before the view is freed, because the pointer is gone
// afterwards. Surfaces not made by Painted have no owner there and go to SDL_FreeSurface directly.
void Free(SDL_Surface* surface) {
  auto* wide = static_cast<SDL_Surface*>(surface->userdata);
  SDL_FreeSurface(surface);
  SDL_FreeSurface(wide);
}

// Compares row by row over the visible width only, since the two surfaces may differ in pitch and
// in padding.
bool SamePixels(const SDL_Surface* a, const SDL_Surface* b) {
  if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                    static_cast<const Uint8*>(b->pixels) + y * b->pitch, static_cast<std::size_t>(a->w) * 4) != 0)
      return false;
  return true;
}

// Repeatable noise: the unsigned arithmetic wraps, so the same coordinates give the same pixel on
// every run.
Uint32 Noise(int x, int y) {
  Uint32 v = static_cast<Uint32>(x) * 2654435761u ^ static_cast<Uint32>(y) * 40503u;
  return v ^ (v >> 13) ^ (v << 7);
}

struct Case {
  std::string name;
  int w, h;
  Paint paint;
  double atMost;  // packed bytes as a share of the pixels'
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class PackedPixelsRoundTrip : public ::testing::TestWithParam<Case> {};

TEST_P(PackedPixelsRoundTrip, UnpacksToTheSamePixelsInLessSpace) {
  const Case& c = GetParam();
  SDL_Surface* surface = Painted(c.w, c.h, c.paint);
  engine::PackedPixels packed = engine::PackedPixels::Pack(surface);
  ASSERT_FALSE(packed.empty());
  // For the flat colour, 300 x 200 pixels take 240000 bytes, so at 0.01 the packed form may use
  // 2400.
  EXPECT_LE(packed.bytes(), c.atMost * c.w * c.h * 4);
  SDL_Surface* back = packed.Unpack();
  ASSERT_TRUE(back);
  EXPECT_TRUE(SamePixels(surface, back));
  SDL_FreeSurface(back);
  Free(surface);
}

// Shapes our art is made of, and the edges of the runs: runs of one pixel, runs that
// end at a row's end, rows partly like the row above.
INSTANTIATE_TEST_SUITE_P(
    Art, PackedPixelsRoundTrip,
    ::testing::Values(
        Case{"ADiagonalEdge", 100, 100, [](int x, int y) { return x < y ? 0xFF112233u : 0u; }, 0.05},
        Case{"FlatColour", 300, 200, [](int, int) { return 0xFF3366CCu; }, 0.01},
        Case{"VerticalGradient", 300, 200, [](int, int y) { return 0xFF000000u | static_cast<Uint32>(y); }, 0.02},
        Case{"HorizontalGradient", 300, 200, [](int x, int) { return 0xFF000000u | static_cast<Uint32>(x); }, 0.02},
        Case{"ShapeOnABackground", 300, 200,
             [](int x, int y) { return (x - 150) * (x - 150) + (y - 100) * (y - 100) < 4900 ? 0xFFFFFFFFu : 0u; },
             0.05},
        Case{"NoiseInOneCorner", 64, 64, [](int x, int y) { return x < 8 && y < 8 ? Noise(x, y) : 0u; }, 0.1},
        Case{"StripesOnePixelWide", 31, 7, [](int x, int) { return x % 2 ? 0xFFFFFFFFu : 0xFF000000u; }, 0.5}),
    [](const auto& info) { return info.param.name; });

TEST(PackedPixels, WhatDoesNotPayOrIsNotThirtyTwoBitIsNotPacked) {
  SDL_Surface* noise = Painted(64, 64, Noise);
  EXPECT_TRUE(engine::PackedPixels::Pack(noise).empty()) << "noise would take more than half";
  Free(noise);
  SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 24, SDL_PIXELFORMAT_RGB24);
  EXPECT_TRUE(engine::PackedPixels::Pack(rgb).empty());
  SDL_FreeSurface(rgb);
  SDL_Surface* one = Painted(1, 1, [](int, int) { return 0u; });
  // Two words are 8 bytes against the pixel's own 4, so packing would make it larger.
  EXPECT_TRUE(engine::PackedPixels::Pack(one).empty()) << "a lone pixel takes two words";
  Free(one);
  EXPECT_TRUE(engine::PackedPixels::Pack(nullptr).empty());
  EXPECT_EQ(engine::PackedPixels{}.Unpack(), nullptr);
}

}  // namespace
