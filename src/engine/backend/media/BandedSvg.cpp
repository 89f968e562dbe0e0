#include "engine/backend/media/BandedSvg.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// "1080" or "1080px": what SDL_image reads as that many pixels.
bool ReadPixels(std::string text, float& out) {
  if (text.size() > 2 && text.compare(text.size() - 2, 2, "px") == 0) text.resize(text.size() - 2);
  char* end = nullptr;
  out = std::strtof(text.c_str(), &end);
  return end != text.c_str() && *end == '\0' && out > 0 && std::isfinite(out);
}

bool ReadViewBox(const std::string& text, float (&box)[4]) {
  const char* p = text.c_str();
  for (float& v : box) {
    while (*p == ',' || std::isspace(static_cast<unsigned char>(*p))) ++p;
    char* end = nullptr;
    v = std::strtof(p, &end);
    if (end == p || !std::isfinite(v)) return false;
    p = end;
  }
  return box[2] > 0 && box[3] > 0;
}

std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", v);  // nine digits give a float back exactly
  return text;
}

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::unique_ptr<BandedSvg> BandedSvg::Open(const std::string& file, int step, int bandPixels) {
  if (step == 0 || bandPixels <= 0) return nullptr;
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  std::size_t size = 0;
  void* data = rw ? SDL_LoadFile_RW(rw, &size, 1) : nullptr;
  if (!data) return nullptr;
  std::string text(static_cast<const char*>(data), size);
  SDL_free(data);
  std::unique_ptr<BandedSvg> svg(new BandedSvg);
  if (!svg->ReadRoot(text)) return nullptr;
  // The scale and size IMG_LoadSizedSVG_RW gives the whole, in the same float steps.
  svg->scale_ = step > 0 ? static_cast<float>(step) / svg->width_ : static_cast<float>(-step) / svg->height_;
  const int w = static_cast<int>(std::ceil(svg->width_ * svg->scale_));
  const int h = static_cast<int>(std::ceil(svg->height_ * svg->scale_));
  svg->rowsPerBand_ = std::max(1, bandPixels / std::max(w, 1));
  // One band would be the whole document, less well; a band as tall as the whole
  // could also come out a hair taller than the root and slice at another scale.
  if (w <= 0 || h <= 0 || svg->rowsPerBand_ * 2 > h) return nullptr;
  svg->surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!svg->surface_) return nullptr;
  return svg;
}

BandedSvg::~BandedSvg() { SDL_FreeSurface(surface_); }

// Reads the root's start tag: its width, height and viewBox, and the attributes kept.
bool BandedSvg::ReadRoot(const std::string& text) {
  std::size_t open = text.find("<svg");
  while (open != std::string::npos && !(open + 4 < text.size() && IsSpace(text[open + 4])))
    open = text.find("<svg", open + 1);
  if (open == std::string::npos) return false;
  bool haveWidth = false, haveHeight = false, haveViewBox = false;
  float box[4] = {0, 0, 0, 0};
  std::size_t i = open + 4;
  while (true) {
    while (i < text.size() && IsSpace(text[i])) ++i;
    if (i >= text.size() || text[i] == '/') return false;  // cut short, or an empty document
    if (text[i] == '>') break;
    const std::size_t nameStart = i;
    while (i < text.size() && text[i] != '=' && !IsSpace(text[i]) && text[i] != '>') ++i;
    const std::string name = text.substr(nameStart, i - nameStart);
    while (i < text.size() && IsSpace(text[i])) ++i;
    if (i + 1 >= text.size() || text[i] != '=') return false;
    ++i;
    while (i < text.size() && IsSpace(text[i])) ++i;
    if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) return false;
    const std::size_t close = text.find(text[i], i + 1);
    if (close == std::string::npos) return false;
    const std::string value = text.substr(i + 1, close - i - 1);
    i = close + 1;
    if (name == "width") haveWidth = ReadPixels(value, width_);
    else if (name == "height") haveHeight = ReadPixels(value, height_);
    else if (name == "viewBox") haveViewBox = ReadViewBox(value, box);
    else if (name == "preserveAspectRatio") return false;
    else attributes_ += " " + text.substr(nameStart, i - nameStart);
    if ((name == "width" && !haveWidth) || (name == "height" && !haveHeight) || (name == "viewBox" && !haveViewBox))
      return false;
  }
  if (!haveWidth || !haveHeight) return false;
  if (haveViewBox) viewX_ = box[0], viewY_ = box[1], viewWidth_ = box[2], viewHeight_ = box[3];
  else viewWidth_ = width_, viewHeight_ = height_;
  // A viewBox of another shape than the viewport is centred in it: bands would move it.
  if (std::fabs(width_ * viewHeight_ - height_ * viewWidth_) > 1e-5f * width_ * viewHeight_) return false;
  head_ = text.substr(0, open);
  tail_ = text.substr(i + 1);
  return true;
}

// The document cut to `rows` rows from `firstRow` on: the viewBox keeps its size and
// moves down to the band, the viewport is the band's `height` and slices it from the
// top, so every point lands where it would in the whole, `firstRow` rows higher.
std::string BandedSvg::BandDocument(int firstRow, float height) const {
  const double top = viewY_ + firstRow * static_cast<double>(viewWidth_) / (static_cast<double>(scale_) * width_);
  return head_ + "<svg" + attributes_ + " width=\"" + Number(width_) + "\" height=\"" + Number(height) +
         "\" viewBox=\"" + Number(viewX_) + " " + Number(top) + " " + Number(viewWidth_) + " " + Number(viewHeight_) +
         "\" preserveAspectRatio=\"xMinYMin slice\">" + tail_;
}

bool BandedSvg::Next() {
  if (!surface_ || done()) return false;
  const int rows = std::min(rowsPerBand_, surface_->h - nextRow_);
  // SDL_image scales a band to `rows` by dividing by its height: the height that
  // gives back exactly the whole's scale.
  float height = static_cast<float>(rows / static_cast<double>(scale_));
  for (int tries = 0; tries < 16 && static_cast<float>(rows) / height != scale_; ++tries)
    height = std::nextafter(height, static_cast<float>(rows) / height > scale_ ? 2 * height : 0.0f);
  if (static_cast<float>(rows) / height != scale_) return false;
  const std::string document = BandDocument(nextRow_, height);
  SDL_RWops* rw = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
  SDL_Surface* band = rw ? IMG_LoadSizedSVG_RW(rw, 0, rows) : nullptr;
  if (rw) SDL_RWclose(rw);
  const bool fits =
      band && band->w == surface_->w && band->h >= rows && band->format->format == surface_->format->format;
  if (fits) {
    const std::size_t bytes = static_cast<std::size_t>(surface_->w) * 4;
    for (int y = 0; y < rows; ++y)
      std::memcpy(static_cast<Uint8*>(surface_->pixels) + static_cast<std::size_t>(nextRow_ + y) * surface_->pitch,
                  static_cast<const Uint8*>(band->pixels) + static_cast<std::size_t>(y) * band->pitch, bytes);
    nextRow_ += rows;
  }
  SDL_FreeSurface(band);
  return fits;
}

bool BandedSvg::done() const { return surface_ && nextRow_ >= surface_->h; }

int BandedSvg::bands() const { return surface_ ? (surface_->h + rowsPerBand_ - 1) / rowsPerBand_ : 0; }

SDL_Surface* BandedSvg::Take() {
  if (!done()) return nullptr;
  SDL_Surface* finished = surface_;
  surface_ = nullptr;
  return finished;
}

}  // namespace engine
