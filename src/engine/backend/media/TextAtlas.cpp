#include "engine/backend/media/TextAtlas.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {
constexpr int kPadding = 2;  // keeps a neighbour's pixels out of linear filtering
}

TextAtlas::TextAtlas(SDL_Renderer* renderer, int size) : size_(size) {
  texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size_, size_);
  if (!texture_) return;
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
  Reset();
  resets_ = 0;
}

int TextAtlas::SizeFor(float scale) {
  // The power of two nearest the scaled reference atlas: texts fill a fraction of
  // it, so a window a few pixels taller than half the reference size needs no more.
  int size = 512;
  while (size < kMaxSize && size * 1.5f < kMaxSize * scale) size *= 2;
  return size;
}

TextAtlas::~TextAtlas() {
  if (texture_) SDL_DestroyTexture(texture_);
}

SDL_Texture* TextAtlas::Find(const std::string& key, SDL_FRect& uv) const {
  auto it = places_.find(key);
  if (it == places_.end()) return nullptr;
  const SDL_Rect& r = it->second;
  uv = {static_cast<float>(r.x) / size_, static_cast<float>(r.y) / size_, static_cast<float>(r.w) / size_,
        static_cast<float>(r.h) / size_};
  return texture_;
}

SDL_Texture* TextAtlas::Add(const std::string& key, SDL_Surface* whiteText, SDL_FRect& uv) {
  if (!texture_ || !whiteText) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(whiteText, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return nullptr;
  SDL_Rect at{0, 0, argb->w, argb->h};
  if (!Place(argb->w, argb->h, at)) {
    Reset();
    if (!Place(argb->w, argb->h, at)) {
      SDL_FreeSurface(argb);
      return nullptr;
    }
  }
  SDL_UpdateTexture(texture_, &at, argb->pixels, argb->pitch);
  SDL_FreeSurface(argb);
  places_[key] = at;
  return Find(key, uv);
}

bool TextAtlas::Place(int w, int h, SDL_Rect& at) {
  if (w + kPadding > size_ || h + kPadding > size_) return false;
  if (cursorX_ + w + kPadding > size_) {  // the next shelf
    shelfY_ += shelfH_;
    shelfH_ = 0;
    cursorX_ = 0;
  }
  if (shelfY_ + h + kPadding > size_) return false;
  at = {cursorX_, shelfY_, w, h};
  cursorX_ += w + kPadding;
  shelfH_ = std::max(shelfH_, h + kPadding);
  return true;
}

void TextAtlas::Reset() {
  places_.clear();
  shelfY_ = shelfH_ = cursorX_ = 0;
  ++resets_;
  // Clear to transparent so padding never shows old pixels.
  std::vector<Uint32> clear(static_cast<std::size_t>(size_) * 64, 0);
  for (int y = 0; y < size_; y += 64) {
    SDL_Rect band{0, y, size_, 64};
    SDL_UpdateTexture(texture_, &band, clear.data(), size_ * 4);
  }
}

}  // namespace engine
