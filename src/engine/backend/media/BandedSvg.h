#pragma once
#include <memory>
#include <string>

#include <SDL.h>

namespace engine {

// An SVG rasterised a band of rows at a time, so that art covering the screen can be
// made over several frames instead of in one long one. The result is the surface
// IMG_LoadSizedSVG_RW makes at the same size, but for a few edge pixels (under one
// byte in a thousand, by a few units: a band's coordinates are offset before they
// are rounded, not after, and can flip one of a pixel's coverage samples).
//
// SDL_image rasterises a whole document or nothing, so each band is the document
// again with its root's viewport cut to the band's rows: the same viewBox size (so
// percentages resolve as before), its origin moved down to the band, the height cut
// to the band's, sliced from the top. A band costs a parse of the document besides
// its rows; documents whose root this cannot cut (no plain width and height in
// pixels, an aspect ratio of its own, a viewBox of another shape) are refused.
class BandedSvg {
 public:
  // The raster of `file` at `step` (> 0: that width, < 0: that height, as
  // IMG_LoadSizedSVG_RW takes them) in bands of about `bandPixels` pixels; null when
  // the file cannot be read or cut.
  static std::unique_ptr<BandedSvg> Open(const std::string& file, int step, int bandPixels);
  ~BandedSvg();
  BandedSvg(const BandedSvg&) = delete;
  BandedSvg& operator=(const BandedSvg&) = delete;

  // Rasterises the next band; false when it could not be made (the raster is then
  // unusable).
  bool Next();
  bool done() const;
  int bands() const;
  // The finished raster, handed over to the caller; null before it is done.
  SDL_Surface* Take();

 private:
  BandedSvg() = default;
  bool ReadRoot(const std::string& text);
  std::string BandDocument(int firstRow, float height) const;

  std::string head_, tail_;  // the document before and after its root's start tag
  std::string attributes_;   // the root's attributes this keeps as they are
  float width_ = 0, height_ = 0;
  float viewX_ = 0, viewY_ = 0, viewWidth_ = 0, viewHeight_ = 0;
  float scale_ = 1;
  int rowsPerBand_ = 1;
  int nextRow_ = 0;
  SDL_Surface* surface_ = nullptr;
};

}  // namespace engine
