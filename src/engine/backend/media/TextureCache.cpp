#include "engine/backend/media/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>

#include "engine/backend/media/LatinEllipsis.h"
#include "engine/backend/media/SdlImageInfo.h"
#include "engine/backend/media/TtfFontMetrics.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kSweepEveryFrames = 60;
constexpr int kKeepUnusedFrames = 120;

bool EndsWith(const std::string& s, const char* suffix) {
  std::size_t n = std::char_traits<char>::length(suffix);
  return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

SDL_Texture* ToTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  if (!texture)  // too big for this renderer, say
    Log::WarningOnce("texture:" + std::to_string(surface->w) + "x" + std::to_string(surface->h),
                     "cannot make a texture of " + std::to_string(surface->w) + " x " + std::to_string(surface->h) +
                         " pixels: " + SDL_GetError());
  SDL_FreeSurface(surface);
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return texture;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, TtfFontMetrics& fonts)
    : renderer_(renderer), fonts_(fonts), atlas_(renderer) {}

TextureCache::~TextureCache() {
  for (auto& [key, entry] : entries_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
}

int TextureCache::SizeStep(int needed) {
  // Powers of two and the halves between them: at most a third wasted, and an
  // animated scale crosses a step rarely.
  int step = 16;
  while (step < needed && step < 4096) {
    int half = step + step / 2;
    if (half >= needed) return half;
    step *= 2;
  }
  return step;
}

SDL_Texture* TextureCache::Get(const DrawTexture& texture, float scale, SDL_FRect& uv) {
  uv = {0, 0, 1, 1};
  if (texture.kind == DrawTexture::Kind::None || texture.key.empty()) return nullptr;
  const bool text = texture.kind == DrawTexture::Kind::Text;
  int step = 0;
  if (text) step = std::max(1, static_cast<int>(std::lround(texture.fontSize * scale)));
  else if (!EndsWith(texture.key, ".png"))  // PNGs have one texture whatever the size; SVGs one per step
    step = SizeStep(static_cast<int>(std::ceil(std::max(texture.pixelWidth, texture.pixelHeight) * scale)));
  // Appended piece by piece: no temporary strings per command per frame.
  scratchKey_.clear();
  scratchKey_ += text ? 'T' : (texture.pixelWidth >= texture.pixelHeight ? 'W' : 'H');
  scratchKey_ += std::to_string(step);
  scratchKey_ += '|';
  scratchKey_ += texture.key;
  if (text)
    if (SDL_Texture* atlas = GetText(texture, step, uv)) return atlas;
  auto it = entries_.find(scratchKey_);
  if (it == entries_.end()) it = entries_.emplace(scratchKey_, Entry{Make(texture, step), 0}).first;
  it->second.lastUsed = frame_;
  return it->second.texture;
}

// The atlas place of a text run, rendering it there on first use; null when it
// does not fit the atlas (the caller then gives it a texture of its own).
SDL_Texture* TextureCache::GetText(const DrawTexture& texture, int pixelSize, SDL_FRect& uv) {
  if (SDL_Texture* atlas = atlas_.Find(scratchKey_, uv)) return atlas;
  if (entries_.count(scratchKey_)) return nullptr;  // known to be too big
  ++rasterisations_;
  SDL_Surface* surface = RenderText(texture.key, pixelSize);
  SDL_Texture* atlas = atlas_.Add(scratchKey_, surface, uv);
  SDL_FreeSurface(surface);
  if (!atlas) uv = {0, 0, 1, 1};
  return atlas;
}

SDL_Texture* TextureCache::Make(const DrawTexture& texture, int step) {
  ++rasterisations_;
  if (texture.kind == DrawTexture::Kind::Text) return ToTexture(renderer_, RenderText(texture.key, step));
  if (step == 0) step = -1;  // a PNG: as it is
  return MakeImage(texture.key, texture.pixelWidth >= texture.pixelHeight ? step : -step);
}

// `step` > 0 rasterises the width to it, < 0 the height, -1 loads as is.
SDL_Texture* TextureCache::MakeImage(const std::string& key, int step) {
  std::string file = SdlImageInfo::ResolveFile(key);
  if (file.empty()) {
    Log::WarningOnce("draw-image:" + key, "image not found: " + key);
    return nullptr;
  }
  SDL_Surface* surface = nullptr;
  if (EndsWith(file, ".svg") && step != -1) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (rw) {
      surface = step > 0 ? IMG_LoadSizedSVG_RW(rw, step, 0) : IMG_LoadSizedSVG_RW(rw, 0, -step);
      SDL_RWclose(rw);
    }
  } else {
    surface = IMG_Load(file.c_str());
  }
  if (!surface) Log::WarningOnce("draw-image:" + key, file + ": cannot be read as an image: " + IMG_GetError());
  return ToTexture(renderer_, surface);
}

SDL_Surface* TextureCache::RenderText(const std::string& text, int pixelSize) {
  TTF_Font* font = fonts_.Font(pixelSize);
  if (!font) return nullptr;
  const SDL_Color white{255, 255, 255, 255};
  const std::string shown = WithLatinEllipses(text);
  return shown.find('\n') == std::string::npos ? TTF_RenderUTF8_Blended(font, shown.c_str(), white)
                                               : TTF_RenderUTF8_Blended_Wrapped(font, shown.c_str(), white, 0);
}

void TextureCache::EndFrame() {
  ++frame_;
  if (frame_ % kSweepEveryFrames != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > kKeepUnusedFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
