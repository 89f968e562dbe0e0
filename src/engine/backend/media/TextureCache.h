#pragma once
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/DrawList.h"
#include "engine/backend/media/BandedSvg.h"
#include "engine/backend/media/PackedPixels.h"
#include "engine/backend/media/TextAtlas.h"

namespace engine {

class TtfFontMetrics;

// Textures of one SDL renderer, made on first use and kept while they are drawn:
//  - SVG images are rasterised at their drawn size in output pixels, rounded up to
//    a size step, one texture per step; a sprite whose scale is animated keeps
//    drawing the step's texture scaled instead of rasterising every frame.
//  - PNG images are loaded once, as they are.
//  - Text runs are rendered white once per (text, output font size), into one
//    shared atlas texture so that the renderer can batch them (TextAtlas); a run
//    too big for the atlas gets a texture of its own.
// What has not been drawn for a while is freed, so counters that change every
// frame do not pile up textures; images prepared for a scene to come wait for it.
// A large SVG prepared ahead is rasterised in bands, a few per frame (BandedSvg).
// Prepared art waits packed (PackedPixels) and becomes a texture at its first draw:
// what is prepared for a scene to come costs a tenth of its pixels meanwhile.
class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, TtfFontMetrics& fonts);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture for `texture` drawn at `scale` output pixels per reference pixel,
  // and in `uv` the part of it that holds the source (all of it but for text in
  // the atlas); null for plain colour or when the source cannot be read (logged once).
  SDL_Texture* Get(const DrawTexture& texture, float scale, SDL_FRect& uv);
  // An image drawn upright at exactly `width` x `height` output pixels, as a
  // texture of that size for a 1:1 copy (full-screen art): on a GPU rasterised at
  // that size; on the software renderer (screenshots) at its size step as Get would,
  // then resampled once the way that renderer would resample it each frame, so the
  // pixels stay the same. `opaque` says whether every pixel is. Null when it cannot
  // be read.
  SDL_Texture* GetFitted(const DrawTexture& texture, float scale, int width, int height, bool& opaque);
  // The same for art that holds still: an image first drawn at width x height gets
  // its texture of that size, for as long as it is drawn at no other size. One whose
  // drawn size has changed (a scale tween, two sizes on one screen) gets null from
  // then on and is drawn, scaled, from its size step's texture (Get).
  SDL_Texture* GetSteady(const DrawTexture& texture, float scale, int width, int height);
  // Frees what has gone unused; call once per frame.
  void EndFrame();
  // A scene has been loaded: prepared images asked for before the load before it
  // and still undrawn age from now on like drawn ones, once the queue is through
  // (Backend::SceneLoaded).
  void SceneLoaded();

  // Queues images to make before they are first drawn (Backend::PrepareImages).
  void Prepare(const std::vector<DrawTexture>& images);
  // Makes queued images for an output of `scale` whose reference area covers
  // `frameWidth` x `frameHeight` pixels, until `budgetSeconds` have gone (one at
  // least, if any waits; none on the first frame). A reference-sized image is made
  // as full-screen art; an SVG raster of more than kBandPixels is made a band of
  // about that many pixels at a time.
  void PrepareSome(float scale, int frameWidth, int frameHeight, double budgetSeconds);
  // Images still to make, the one being made in bands included.
  std::size_t waiting() const { return waiting_.size() + (band_.raster ? 1 : 0); }
  static constexpr int kBandPixels = 32 * 1024;

  std::size_t size() const { return entries_.size(); }
  // Of those, how many wait packed for their first draw, and in how many bytes.
  std::size_t packed() const;
  std::size_t packedBytes() const;
  int rasterisations() const { return rasterisations_; }  // textures made so far
  int textAtlasResets() const { return atlas_ ? atlas_->resets() : 0; }

  // The rasterising size of an SVG drawn `needed` output pixels wide or high.
  static int SizeStep(int needed);

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    PackedPixels pixels;  // a prepared image's, until its first draw makes the texture
    long long lastUsed = 0;
    bool opaque = false;
    bool nearest = false;  // drawn 1:1
    int preparedIn = 0;    // scenes loaded when its preparation was asked for
  };
  // A fitted entry's key, and the signed step its raster is made at (RasteriseImage).
  void FittedKey(const DrawTexture& texture, int width, int height);
  int FittedStep(const DrawTexture& texture, float scale, int width, int height) const;
  // The entry of a raster resampled to width x height, for 1:1 copies; frees `source`.
  Entry MakeFitted(SDL_Surface* source, int width, int height);
  void PrepareNext(float scale, int frameWidth, int frameHeight);
  void PrepareFitted(const DrawTexture& image, float scale, int width, int height);
  void ContinueBands();
  Entry Make(const DrawTexture& texture, int step);
  // The entry of `surface` (freed): packed while preparing, if that pays; a texture otherwise.
  Entry Hold(SDL_Surface* surface, bool nearest) const;
  // Marks `entry` used and gives its texture, made from its packed pixels at its first draw.
  SDL_Texture* Use(Entry& entry) const;
  SDL_Surface* RasteriseImage(const std::string& key, int step);
  static int ImageStep(const DrawTexture& texture, float scale);
  // Marks `entry` drawn now, or prepared when preparing.
  void Touch(Entry& entry) const;
  void AgeUndrawnPrepared();
  SDL_Surface* RenderText(const std::string& text, int pixelSize);
  SDL_Texture* GetText(const DrawTexture& texture, int pixelSize, float scale, SDL_FRect& uv);

  SDL_Renderer* renderer_;
  TtfFontMetrics& fonts_;
  bool software_ = false;             // the screenshots' renderer
  std::unique_ptr<TextAtlas> atlas_;  // made with the first text, sized for its scale
  std::unordered_map<std::string, Entry> entries_;
  std::string scratchKey_;
  struct DrawnSize {
    int width = 0, height = 0;
    bool changes = false;
  };
  std::unordered_map<std::string, DrawnSize> drawnSizes_;  // by image key
  struct Queued {
    DrawTexture image;
    int scene = 0;  // scenes loaded when it was asked for
  };
  std::deque<Queued> waiting_;
  struct Banded {  // the prepared image being rasterised in bands
    std::unique_ptr<BandedSvg> raster;
    std::string key;
    int width = 0, height = 0;
    int scene = 0;
  } band_;
  bool preparing_ = false;  // entries made now wait for their first draw
  long long frame_ = 0;
  int scenes_ = 0;                      // scenes loaded so far
  int preparingFor_ = 0;                // the scene count of the image being prepared
  int ageBefore_ = 0, agedBefore_ = 0;  // undrawn prepared entries asked for earlier age
  int rasterisations_ = 0;
};

}  // namespace engine
