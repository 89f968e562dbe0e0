/*
 * Run-length codes a 32-bit surface into words and rebuilds it. Pack walks each row, taking at
 * each position the longer of two runs: pixels equal to the row above, or one pixel repeated.
 * Unpack reads the words back in the same order, so both must agree on the layout; the top bit of
 * a run's first word tells the kinds apart.
 */
#include "engine/backend/media/PackedPixels.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

const Uint32* Row(const SDL_Surface* surface, int y) {
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
}

Uint32* Row(SDL_Surface* surface, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
}

}  // namespace

PackedPixels PackedPixels::Pack(const SDL_Surface* surface) {
  PackedPixels packed;
  if (!surface || surface->format->BytesPerPixel != 4 || surface->w <= 0 || surface->h <= 0 || SDL_MUSTLOCK(surface))
    return packed;
  const int width = surface->w;
  // Counted in words, one per pixel: a 4 x 2 surface may use 4. Two rows of one colour take 2 + 1
  // = 3 and pass.
  const std::size_t limit = static_cast<std::size_t>(width) * static_cast<std::size_t>(surface->h) / 2;
  std::vector<Uint32>& words = packed.words_;
  for (int y = 0; y < surface->h; ++y) {
    const Uint32* row = Row(surface, y);
    const Uint32* above = y > 0 ? Row(surface, y - 1) : nullptr;
    for (int x = 0; x < width;) {
      int same = x + 1, fromAbove = x;
      while (same < width && row[same] == row[x]) ++same;
      if (above)
        while (fromAbove < width && row[fromAbove] == above[fromAbove]) ++fromAbove;
      // A tie goes to the row above, which costs one word instead of two. In the first row
      // fromAbove stays at x, below same, so that row never refers upwards.
      if (fromAbove >= same) {
        words.push_back(kFromAbove | static_cast<Uint32>(fromAbove - x));
        x = fromAbove;
      } else {
        words.push_back(static_cast<Uint32>(same - x));
        words.push_back(row[x]);
        x = same;
      }
    }
    if (words.size() > limit) return PackedPixels{};
  }
  packed.width_ = width;
  packed.height_ = surface->h;
  packed.format_ = surface->format->format;
  words.shrink_to_fit();
  return packed;
}

SDL_Surface* PackedPixels::Unpack() const {
  if (empty()) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, format_);
  if (!surface) return nullptr;
  std::size_t at = 0;
  for (int y = 0; y < height_; ++y) {
    Uint32* row = Row(surface, y);
    for (int x = 0; x < width_;) {
      const Uint32 word = words_[at++];
      const int length = static_cast<int>(word & ~kFromAbove);
      // Rows are rebuilt top down, so the row above is already complete here.
      if (word & kFromAbove) std::memcpy(row + x, Row(surface, y - 1) + x, static_cast<std::size_t>(length) * 4);
      else std::fill_n(row + x, length, words_[at++]);
      x += length;
    }
  }
  return surface;
}

}  // namespace engine
