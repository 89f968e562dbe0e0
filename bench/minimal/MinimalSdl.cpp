// The yardstick of bench/side_by_side.py: the least an SDL program must do to show
// what the title shows first. It opens the game's window (the same size rule) and
// renderer, loads the game's font, draws one SVG (the title's background) and one
// text, and presents; --idle then keeps drawing the background at 60 Hz, as a
// title that sits still would. --headless does the same into an offscreen
// software renderer. It writes the same frame log as the game's --frame-log.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/backend/sdl/WindowRule.h"

namespace {

struct Options {
  bool headless = false;
  int frames = 1;
  std::string svg, font, log;
};

long long SteadyNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool more = i + 1 < argc;
    if (a == "--headless") o.headless = true;
    else if (a == "--frames" && more) o.frames = std::atoi(argv[++i]);
    else if (a == "--svg" && more) o.svg = argv[++i];
    else if (a == "--font" && more) o.font = argv[++i];
    else if (a == "--frame-log" && more) o.log = argv[++i];
    else return false;
  }
  return !o.svg.empty() && !o.font.empty() && o.frames > 0;
}

// The reference area, 1080 x 1920, fitted whole into the output and centred.
SDL_Rect Letterbox(int w, int h) {
  float scale = std::min(w / 1080.f, h / 1920.f);
  int rw = static_cast<int>(1080 * scale), rh = static_cast<int>(1920 * scale);
  return {(w - rw) / 2, (h - rh) / 2, rw, rh};
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!Parse(argc, argv, o)) {
    std::fprintf(stderr, "usage: %s --svg FILE --font FILE [--headless] [--frames N] [--frame-log FILE]\n", argv[0]);
    return 2;
  }
  if (SDL_Init(o.headless ? 0 : SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
  IMG_Init(IMG_INIT_PNG);
  SDL_Window* window = nullptr;
  SDL_Surface* offscreen = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (o.headless) {
    offscreen = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(offscreen);
  } else {
    SDL_Rect bounds{0, 0, 1080, 1920};
    SDL_GetDisplayUsableBounds(0, &bounds);
    engine::WindowRule size = engine::WindowRule::Fit(bounds.w, bounds.h, 1080, 1920);
    window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  }
  if (!renderer) {
    std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
    return 1;
  }
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  SDL_Rect box = Letterbox(w, h);

  SDL_RWops* rw = SDL_RWFromFile(o.svg.c_str(), "rb");
  SDL_Surface* art = rw ? IMG_LoadSizedSVG_RW(rw, box.w, box.h) : nullptr;
  if (rw) SDL_RWclose(rw);
  TTF_Font* font = TTF_OpenFont(o.font.c_str(), static_cast<int>(64 * box.h / 1920.f));
  SDL_Surface* words = font ? TTF_RenderUTF8_Blended(font, "TOUCH TO PLAY", SDL_Color{40, 40, 40, 255}) : nullptr;
  if (!art || !words) {
    std::fprintf(stderr, "cannot draw: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Texture* background = SDL_CreateTextureFromSurface(renderer, art);
  SDL_Texture* text = SDL_CreateTextureFromSurface(renderer, words);
  SDL_Rect textRect{box.x + (box.w - words->w) / 2, box.y + box.h * 3 / 4, words->w, words->h};
  SDL_FreeSurface(art);
  SDL_FreeSurface(words);

  std::FILE* log = o.log.empty() ? nullptr : std::fopen(o.log.c_str(), "w");
  const double period = 1.0 / 60;
  auto next = std::chrono::steady_clock::now();
  for (int frame = 0; frame < o.frames; ++frame) {
    long long begin = SteadyNanoseconds();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, background, nullptr, &box);
    if (frame == 0) SDL_RenderCopy(renderer, text, nullptr, &textRect);
    SDL_RenderPresent(renderer);
    long long end = SteadyNanoseconds();
    if (log) std::fprintf(log, "%d %lld %.3f minimal\n", frame, end, (end - begin) / 1e6);
    // Paced as the game paces itself where vsync does not wait.
    next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(period));
    auto now = std::chrono::steady_clock::now();
    if (next > now) SDL_Delay(static_cast<Uint32>(std::chrono::duration<double, std::milli>(next - now).count()));
    else next = now;
  }
  if (log) std::fclose(log);
  SDL_DestroyTexture(text);
  SDL_DestroyTexture(background);
  TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  if (offscreen) SDL_FreeSurface(offscreen);
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  return 0;
}
