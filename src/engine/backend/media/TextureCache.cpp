#include "engine/backend/media/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/backend/media/LatinEllipsis.h"
#include "engine/backend/media/SdlImageInfo.h"
#include "engine/backend/media/TtfFontMetrics.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kSweepEveryFrames = 60;
constexpr int kKeepUnusedFrames = 120;
// A prepared image is kept until its scene draws it, however long the scene before
// lasts: only what a game asks to prepare waits this way, and only until the scene
// after the one it was prepared in has been left too (SceneLoaded).
constexpr long long kNotYetDrawn = std::numeric_limits<long long>::max() / 2;

bool EndsWith(const std::string& s, const char* suffix) {
  std::size_t n = std::char_traits<char>::length(suffix);
  return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// Every texture in one pixel format: on Mesa's software OpenGL each format a frame
// samples is a pipeline variant compiled afresh at every start.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ABGR8888;

// `nearest` for art drawn 1:1, where nearest sampling gives the same pixels for less work.
SDL_Texture* ToTexture(SDL_Renderer* renderer, SDL_Surface* surface, bool nearest) {
  if (!surface) return nullptr;
  if (surface->format->format != kTextureFormat) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, kTextureFormat, 0);
    SDL_FreeSurface(surface);
    surface = converted;
    if (!surface) return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  if (!texture)  // too big for this renderer, say
    Log::WarningOnce("texture:" + std::to_string(surface->w) + "x" + std::to_string(surface->h),
                     "cannot make a texture of " + std::to_string(surface->w) + " x " + std::to_string(surface->h) +
                         " pixels: " + SDL_GetError());
  SDL_FreeSurface(surface);
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  }
  return texture;
}

// `source` resampled to width x height as SDL's renderers stretch a texture with
// linear filtering (the software one bit for bit); null stays null.
SDL_Surface* Fit(SDL_Surface* source, int width, int height) {
  if (!source) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(source, kTextureFormat, 0);
  if (!rgba) return nullptr;
  if (rgba->w == width && rgba->h == height) return rgba;
  SDL_Surface* fitted = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kTextureFormat);
  if (fitted && SDL_SoftStretchLinear(rgba, nullptr, fitted, nullptr) != 0) {
    SDL_FreeSurface(fitted);
    fitted = nullptr;
  }
  SDL_FreeSurface(rgba);
  return fitted;
}

bool IsOpaque(SDL_Surface* surface) {
  if (!surface || SDL_MUSTLOCK(surface)) return false;
  const Uint32 mask = surface->format->Amask;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      if ((row[x] & mask) != mask) return false;
  }
  return true;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, TtfFontMetrics& fonts) : renderer_(renderer), fonts_(fonts) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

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
  else step = ImageStep(texture, scale);
  // Appended piece by piece: no temporary strings per command per frame.
  scratchKey_.clear();
  scratchKey_ += text ? 'T' : (texture.pixelWidth >= texture.pixelHeight ? 'W' : 'H');
  scratchKey_ += std::to_string(step);
  scratchKey_ += '|';
  scratchKey_ += texture.key;
  if (text)
    if (SDL_Texture* atlas = GetText(texture, step, scale, uv)) return atlas;
  auto it = entries_.find(scratchKey_);
  if (it == entries_.end()) it = entries_.emplace(scratchKey_, Make(texture, step)).first;
  return Use(it->second);
}

int TextureCache::ImageStep(const DrawTexture& texture, float scale) {
  if (EndsWith(texture.key, ".png")) return 0;  // PNGs have one texture whatever the size; SVGs one per step
  return SizeStep(static_cast<int>(std::ceil(std::max(texture.pixelWidth, texture.pixelHeight) * scale)));
}

void TextureCache::FittedKey(const DrawTexture& texture, int width, int height) {
  scratchKey_.clear();
  scratchKey_ += 'F';
  scratchKey_ += std::to_string(width);
  scratchKey_ += 'x';
  scratchKey_ += std::to_string(height);
  scratchKey_ += '|';
  scratchKey_ += texture.key;
}

int TextureCache::FittedStep(const DrawTexture& texture, float scale, int width, int height) const {
  // Screenshots resample the size step's raster, as they always drew it; a window
  // rasterises at the drawn size itself, which is cheaper and as sharp.
  const bool wide = texture.pixelWidth >= texture.pixelHeight;
  int step = software_ ? ImageStep(texture, scale) : (wide ? width : height);
  if (step == 0 || EndsWith(texture.key, ".png")) return -1;
  return wide ? step : -step;
}

TextureCache::Entry TextureCache::MakeFitted(SDL_Surface* source, int width, int height) {
  ++rasterisations_;
  SDL_Surface* fitted = Fit(source, width, height);
  SDL_FreeSurface(source);
  const bool opaque = IsOpaque(fitted);
  Entry entry = Hold(fitted, true);
  entry.opaque = opaque;
  Touch(entry);
  return entry;
}

TextureCache::Entry TextureCache::Hold(SDL_Surface* surface, bool nearest) const {
  Entry entry;
  entry.nearest = nearest;
  if (preparing_) entry.pixels = PackedPixels::Pack(surface);
  if (entry.pixels.empty()) entry.texture = ToTexture(renderer_, surface, nearest);
  else SDL_FreeSurface(surface);
  return entry;
}

SDL_Texture* TextureCache::Use(Entry& entry) const {
  Touch(entry);
  if (preparing_ || entry.pixels.empty()) return entry.texture;
  entry.texture = ToTexture(renderer_, entry.pixels.Unpack(), entry.nearest);
  entry.pixels = PackedPixels{};
  return entry.texture;
}

std::size_t TextureCache::packed() const {
  return std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e.second.pixels.empty(); });
}

std::size_t TextureCache::packedBytes() const {
  std::size_t bytes = 0;
  for (const auto& [key, entry] : entries_) bytes += entry.pixels.bytes();
  return bytes;
}

SDL_Texture* TextureCache::GetFitted(const DrawTexture& texture, float scale, int width, int height, bool& opaque) {
  opaque = false;
  if (texture.kind != DrawTexture::Kind::Image || texture.key.empty() || width <= 0 || height <= 0) return nullptr;
  FittedKey(texture, width, height);
  auto it = entries_.find(scratchKey_);
  if (it == entries_.end()) {
    SDL_Surface* source = RasteriseImage(texture.key, FittedStep(texture, scale, width, height));
    it = entries_.emplace(scratchKey_, MakeFitted(source, width, height)).first;
  }
  opaque = it->second.opaque;
  return Use(it->second);
}

SDL_Texture* TextureCache::GetSteady(const DrawTexture& texture, float scale, int width, int height) {
  auto [it, first] = drawnSizes_.try_emplace(texture.key, DrawnSize{width, height, false});
  DrawnSize& size = it->second;
  if (!first && (size.width != width || size.height != height)) size.changes = true;
  if (size.changes) return nullptr;
  bool opaque = false;
  return GetFitted(texture, scale, width, height, opaque);
}

void TextureCache::Prepare(const std::vector<DrawTexture>& images) {
  for (const DrawTexture& image : images) waiting_.push_back(Queued{image, scenes_});
}

void TextureCache::PrepareSome(float scale, int frameWidth, int frameHeight, double budgetSeconds) {
  if (frame_ <= 1) return;  // the first frame is shown as soon as it can be
  const Uint64 start = SDL_GetPerformanceCounter();
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  preparing_ = true;
  for (bool first = true; waiting() && (first || (SDL_GetPerformanceCounter() - start) / ticks < budgetSeconds);
       first = false) {
    if (band_.raster) ContinueBands();
    else PrepareNext(scale, frameWidth, frameHeight);
  }
  preparing_ = false;
  if (!waiting() && agedBefore_ < ageBefore_) AgeUndrawnPrepared();
}

// Starts on the next queued image: the entry its first draw will ask for. Full-screen
// art at the frame's size; in a window other art as it holds still, at its size; on
// the software renderer its step.
void TextureCache::PrepareNext(float scale, int frameWidth, int frameHeight) {
  DrawTexture image = std::move(waiting_.front().image);
  preparingFor_ = waiting_.front().scene;
  waiting_.pop_front();
  SDL_FRect uv;
  if (image.pixelWidth == kReferenceWidth && image.pixelHeight == kReferenceHeight)
    PrepareFitted(image, scale, frameWidth, frameHeight);
  else if (!software_)
    PrepareFitted(image, scale, static_cast<int>(std::lround(image.pixelWidth * scale)),
                  static_cast<int>(std::lround(image.pixelHeight * scale)));
  else Get(image, scale, uv);
}

void TextureCache::PrepareFitted(const DrawTexture& image, float scale, int width, int height) {
  if (width <= 0 || height <= 0) return;
  FittedKey(image, width, height);
  // Still there from a visit before: kept now for the scene it is prepared for.
  if (auto it = entries_.find(scratchKey_); it != entries_.end()) {
    Touch(it->second);
    return;
  }
  const int step = FittedStep(image, scale, width, height);
  const std::string file = step == -1 ? std::string() : SdlImageInfo::ResolveFile(image.key);
  if (EndsWith(file, ".svg") && static_cast<long long>(width) * height > kBandPixels) {
    band_.raster = BandedSvg::Open(file, step, kBandPixels);
    if (band_.raster) {
      band_.key = scratchKey_;
      band_.scene = preparingFor_;
      band_.width = width;
      band_.height = height;
      ContinueBands();
      return;
    }
  }
  bool opaque = false;
  GetFitted(image, scale, width, height, opaque);
}

// One band more of the image under way; the finished raster becomes its entry,
// unless a draw has made the entry meanwhile. A band that fails leaves the image to
// its first draw, which rasterises it whole and says why if it cannot.
void TextureCache::ContinueBands() {
  preparingFor_ = band_.scene;
  if (!band_.raster->Next()) {
    band_ = Banded{};
    return;
  }
  if (!band_.raster->done()) return;
  if (!entries_.count(band_.key))
    entries_.emplace(band_.key, MakeFitted(band_.raster->Take(), band_.width, band_.height));
  band_ = Banded{};
}

void TextureCache::Touch(Entry& entry) const {
  entry.lastUsed = preparing_ ? kNotYetDrawn : frame_;
  if (preparing_) entry.preparedIn = preparingFor_;
}

// What was asked for two scenes ago and never drawn was for a scene that has come and
// gone without it (a prologue left early, a tutorial not opened): from now on it ages
// like any drawn entry, so the new scene can still draw it, but it is not held for
// good. Only once the queue is through, since a queued image may yet ask to keep one
// of them for the scene to come.
void TextureCache::SceneLoaded() {
  ++scenes_;
  ageBefore_ = scenes_ - 1;
  if (!waiting()) AgeUndrawnPrepared();
}

void TextureCache::AgeUndrawnPrepared() {
  for (auto& [key, entry] : entries_)
    if (entry.lastUsed == kNotYetDrawn && entry.preparedIn < ageBefore_) entry.lastUsed = frame_;
  agedBefore_ = ageBefore_;
}

// The atlas place of a text run, rendering it there on first use; null when it
// does not fit the atlas (the caller then gives it a texture of its own).
SDL_Texture* TextureCache::GetText(const DrawTexture& texture, int pixelSize, float scale, SDL_FRect& uv) {
  if (!atlas_) atlas_ = std::make_unique<TextAtlas>(renderer_, TextAtlas::SizeFor(scale));
  if (SDL_Texture* atlas = atlas_->Find(scratchKey_, uv)) return atlas;
  if (entries_.count(scratchKey_)) return nullptr;  // known to be too big
  ++rasterisations_;
  SDL_Surface* surface = RenderText(texture.key, pixelSize);
  SDL_Texture* atlas = atlas_->Add(scratchKey_, surface, uv);
  SDL_FreeSurface(surface);
  if (!atlas) uv = {0, 0, 1, 1};
  return atlas;
}

TextureCache::Entry TextureCache::Make(const DrawTexture& texture, int step) {
  ++rasterisations_;
  if (texture.kind == DrawTexture::Kind::Text) return Hold(RenderText(texture.key, step), false);
  if (step == 0) step = -1;  // a PNG: as it is
  return Hold(RasteriseImage(texture.key, texture.pixelWidth >= texture.pixelHeight ? step : -step), false);
}

// `step` > 0 rasterises the width to it, < 0 the height, -1 loads as is.
SDL_Surface* TextureCache::RasteriseImage(const std::string& key, int step) {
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
  return surface;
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
