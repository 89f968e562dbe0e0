#pragma once
#include <string>
#include <unordered_map>

#include <SDL.h>

namespace engine {

// Rendered text runs packed into one texture, in shelves. With every line of text
// on one texture the renderer batches them into a single draw instead of one per
// text (a screen of fifty labels otherwise spends a third of its frame switching
// textures on OpenGL). When the atlas is full it starts empty again: changing
// counters would otherwise fill it for good.
class TextAtlas {
 public:
  static constexpr int kMaxSize = 2048;

  // `size` pixels square.
  TextAtlas(SDL_Renderer* renderer, int size);
  // The side that holds a screen's texts drawn at `scale` output pixels per
  // reference pixel: 2048 at the reference size, less in a smaller window.
  static int SizeFor(float scale);
  ~TextAtlas();
  TextAtlas(const TextAtlas&) = delete;
  TextAtlas& operator=(const TextAtlas&) = delete;

  // The atlas and the run's place in it (0..1), rendering the run on first use;
  // null when the run does not fit an empty atlas or cannot be rendered.
  SDL_Texture* Find(const std::string& key, SDL_FRect& uv) const;
  SDL_Texture* Add(const std::string& key, SDL_Surface* whiteText, SDL_FRect& uv);
  int resets() const { return resets_; }

 private:
  bool Place(int w, int h, SDL_Rect& at);
  void Reset();

  int size_;
  SDL_Texture* texture_ = nullptr;
  std::unordered_map<std::string, SDL_Rect> places_;
  int shelfY_ = 0, shelfH_ = 0, cursorX_ = 0;
  int resets_ = 0;
};

}  // namespace engine
