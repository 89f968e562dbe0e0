#pragma once
#include <cstddef>
#include <vector>

#include <SDL.h>

namespace engine {

// The pixels of a raster kept small while it waits to be drawn: each row is a run of
// pixels equal to those above them (one word) or of one pixel repeated (two words),
// in turn. Art drawn in flat colours and straight gradients packs to about a tenth of
// its pixels, detailed pictures to a third to a half, and unpacking is fills and
// copies: far cheaper than rasterising again, and lossless.
class PackedPixels {
 public:
  PackedPixels() = default;
  // `surface` packed, if it has 32-bit pixels and packing saves at least half of
  // them; an empty pack otherwise (a photograph, noise, null).
  static PackedPixels Pack(const SDL_Surface* surface);
  // A new surface of the packed size and pixel format; null for an empty pack or
  // when memory runs out.
  SDL_Surface* Unpack() const;

  bool empty() const { return words_.empty(); }
  std::size_t bytes() const { return words_.size() * sizeof(Uint32); }

 private:
  int width_ = 0, height_ = 0;
  Uint32 format_ = 0;
  // Runs row by row, none across a row's end: kFromAbove | length, or a length and
  // the pixel it repeats.
  std::vector<Uint32> words_;
  static constexpr Uint32 kFromAbove = 0x80000000u;
};

}  // namespace engine
