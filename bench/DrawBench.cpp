// One 1080 x 1920 frame of 200 rotated, alpha-blended 128-pixel sprites and 50 text
// runs, drawn by the engine's renderer (DrawListRenderer: cache lookups, reference
// to output pixels, clip) and by a plain SDL loop making the same SDL_RenderGeometry
// calls from prebuilt vertices, on the software renderer and, when there is a
// display, on a window's default renderer without vsync. Every frame ends with a
// one-pixel read so that a GPU renderer has finished the frame inside the timing.
// Each repetition is one frame; caches are warm before the first.
//
//   Draw/<renderer>/<engine|plain>/<texts|no_texts>
// The "no_texts" frames tell the cost of the 50 unchanged texts within a frame.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/media/DrawListRenderer.h"
#include "engine/backend/media/TtfFontMetrics.h"

namespace {

constexpr int kSprites = 200;
constexpr int kTexts = 50;
// Becomes the repetition count: each repetition times one iteration, so the statistics are taken
// over 40 single frames.
constexpr int kFrames = 40;

// Writes the sprite's SVG on the first call only, when the static is initialised, and returns the
// same path afterwards. The file has to exist before a texture is loaded from it, which holds
// because Frame gets the path here while it builds the draw list.
std::string SpriteFile() {
  static std::string file = [] {
    auto path = std::filesystem::temp_directory_path() / "towerpop-bench-sprite.svg";
    std::ofstream(path)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">)"
        << R"(<rect x="4" y="4" width="120" height="120" rx="24" fill="#ffcc33" stroke="#332200" stroke-width="8"/>)"
        << R"(<circle cx="64" cy="64" r="30" fill="#ffffff"/></svg>)";
    return path.string();
  }();
  return file;
}

// Builds a rectangle turned about its centre from a unit square. With centre (60, 60), size 128 x
// 128 and angle 0, the first corner goes from (-0.5, -0.5) to (-64, -64) and lands at (-4, -4), so
// the first sprite of a frame hangs slightly over the edge.
engine::DrawCommand Quad(engine::DrawTexture texture, engine::Vec2 centre, engine::Vec2 size, float angle,
                         engine::Color color) {
  engine::DrawCommand c;
  c.texture = std::move(texture);
  float s = std::sin(angle), co = std::cos(angle);
  const engine::Vec2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  const engine::Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    // Scaling comes before the rotation; the other way round, a quad that is not square would be
    // skewed.
    engine::Vec2 p{corners[i].x * size.x, corners[i].y * size.y};
    c.vertices.push_back({{centre.x + p.x * co - p.y * s, centre.y + p.x * s + p.y * co}, color, uvs[i]});
  }
  // Two triangles that share the diagonal from corner 0 to corner 2.
  c.indices = {0, 1, 2, 0, 2, 3};
  return c;
}

// Sprites lie in 10 columns and 20 rows: i = 199 gives x = 60 + 9 * 106 = 1014 and y = 60 + 19 *
// 92 = 1808. The steps of 106 and 92 are smaller than the 128-pixel sprites, so neighbours overlap
// and blend. The texts come later in the list and so lie over the sprites.
engine::DrawList Frame(engine::TtfFontMetrics& fonts, bool texts) {
  engine::DrawList list;
  list.clearColor = engine::Color(0.2f, 0.3f, 0.5f);
  engine::DrawTexture sprite{engine::DrawTexture::Kind::Image, SpriteFile(), 128, 128, 0};
  for (int i = 0; i < kSprites; ++i)
    list.commands.push_back(Quad(sprite, {60.f + (i % 10) * 106, 60.f + (i / 10) * 92}, {128, 128}, i * 0.13f,
                                 engine::Color(1, 1, 1, 0.75f)));
  // Without texts the condition fails at once and the list holds the 200 sprites alone.
  for (int i = 0; texts && i < kTexts; ++i) {
    std::string text = "Floor " + std::to_string(i + 1) + "  " + std::to_string(1234567 * (i + 1)) + " G";
    // The measured size serves both the texture and its quad, so a run is drawn unscaled in
    // reference units.
    int w = static_cast<int>(fonts.Width(text, 40)), h = static_cast<int>(fonts.LineHeight(40));
    engine::DrawTexture run{engine::DrawTexture::Kind::Text, text, w, h, 40};
    list.commands.push_back(
        Quad(run, {540, 40.f + i * 37}, {static_cast<float>(w), static_cast<float>(h)}, 0, engine::Color(1, 1, 1)));
  }
  return list;
}

// The plain loop: the engine's own textures and vertices, turned into SDL's form
// once, then only the draw calls each frame.
struct PlainFrame {
  // The three vectors run in parallel: entry i of each belongs to command i of the draw list. The
  // textures are borrowed from the renderer's cache and are not destroyed here, so that cache must
  // outlive this struct.
  std::vector<SDL_Texture*> textures;
  std::vector<std::vector<SDL_Vertex>> vertices;
  std::vector<std::vector<int>> indices;
  SDL_Rect clip{};
};

// Does ahead of time what the plain loop must not spend time on: reference positions become output
// pixels through the letterbox, and colours become bytes, where an alpha of 0.75 gives 191. The
// cache must belong to the same renderer, as SDL textures cannot be drawn by another one.
PlainFrame Prepare(SDL_Renderer* renderer, engine::TextureCache& cache, const engine::DrawList& list) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  auto box = engine::Letterbox::Fit(w, h);
  PlainFrame plain;
  plain.clip = {0, 0, w, h};
  for (const auto& c : list.commands) {
    SDL_FRect uv;
    plain.textures.push_back(cache.Get(c.texture, box.scale, uv));
    std::vector<SDL_Vertex> v;
    for (const auto& dv : c.vertices) {
      engine::Vec2 p = box.ToOutput(dv.position);
      // Texture coordinates are moved into the part of the texture that the cache reported: with
      // uv.x = 0.5 and uv.w = 0.25, a corner at 1 becomes 0.75.
      v.push_back({{p.x, p.y},
                   {static_cast<Uint8>(dv.color.r * 255), static_cast<Uint8>(dv.color.g * 255),
                    static_cast<Uint8>(dv.color.b * 255), static_cast<Uint8>(dv.color.a * 255)},
                   {uv.x + dv.uv.x * uv.w, uv.y + dv.uv.y * uv.h}});
    }
    plain.vertices.push_back(std::move(v));
    plain.indices.push_back(c.indices);
  }
  return plain;
}

void DrawPlain(SDL_Renderer* renderer, const PlainFrame& f) {
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  // The list's clear colour in bytes, rounded: 0.2, 0.3 and 0.5 of 255 are 51, 77 and 128. It has
  // to be changed together with the one in Frame.
  SDL_SetRenderDrawColor(renderer, 51, 77, 128, 255);
  SDL_RenderFillRect(renderer, &f.clip);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  for (std::size_t i = 0; i < f.vertices.size(); ++i) {
    // Set again for each command although it stays the same, so a frame with texts includes 250 of
    // these calls.
    SDL_RenderSetClipRect(renderer, &f.clip);
    SDL_RenderGeometry(renderer, f.textures[i], f.vertices[i].data(), static_cast<int>(f.vertices[i].size()),
                       f.indices[i].data(), static_cast<int>(f.indices[i].size()));
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

void Finish(SDL_Renderer* renderer) {
  Uint32 pixel = 0;
  SDL_Rect one{0, 0, 1, 1};
  SDL_RenderPresent(renderer);
  // The last argument is the pitch in bytes: one pixel of four bytes.
  SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
  benchmark::DoNotOptimize(pixel);
}

// A 1080 x 1920 target: a software renderer on a surface, or a window's default
// renderer (on Mesa under Xvfb, OpenGL) with vsync off.
struct Target {
  // Make sets either the surface or the window, and the renderer draws on whichever it is.
  SDL_Surface* surface = nullptr;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;

  static std::unique_ptr<Target> Make(bool window) {
    auto t = std::make_unique<Target>();
    if (window) {
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
      t->window = SDL_CreateWindow("bench", 0, 0, engine::kReferenceWidth, engine::kReferenceHeight, 0);
      if (t->window) t->renderer = SDL_CreateRenderer(t->window, -1, SDL_RENDERER_ACCELERATED);
    } else {
      t->surface = SDL_CreateRGBSurfaceWithFormat(0, engine::kReferenceWidth, engine::kReferenceHeight, 32,
                                                  SDL_PIXELFORMAT_RGBA32);
      t->renderer = SDL_CreateSoftwareRenderer(t->surface);
    }
    // Null means that no renderer could be made; what was made up to then is freed by the
    // destructor, which checks each pointer. The move is needed because the conditional would
    // otherwise copy a unique_ptr, which does not compile.
    return t->renderer ? std::move(t) : nullptr;
  }
  ~Target() {
    // The renderer goes first, as it still refers to the window or surface it draws on.
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (surface) SDL_FreeSurface(surface);
  }
};

// Everything one renderer needs, made once and kept warm for every repetition.
struct Fixture {
  // Members are destroyed from the last to the first, so the drawer goes before the fonts and the
  // renderer it was given. Keep this order.
  std::unique_ptr<Target> target;
  engine::TtfFontMetrics fonts;
  std::unique_ptr<engine::DrawListRenderer> drawer;
  engine::DrawList lists[2];  // without, with texts
  PlainFrame plains[2];

  // Makes at most one fixture for each kind of target, software at index 0 and window at 1, and
  // returns null if its target could not be made.
  static Fixture* For(bool window) {
    static std::unique_ptr<Fixture> made[2];
    static bool tried[2] = {false, false};
    if (!tried[window]) {
      // Noted before the attempt, so a failed target is not tried again by every later repetition.
      tried[window] = true;
      auto f = std::make_unique<Fixture>();
      f->target = Target::Make(window);
      if (f->target) {
        f->drawer = std::make_unique<engine::DrawListRenderer>(f->target->renderer, f->fonts);
        for (int texts = 0; texts < 2; ++texts) {
          f->lists[texts] = Frame(f->fonts, texts);
          // Uses the drawer's own texture cache, so the engine and plain frames draw the same
          // textures.
          f->plains[texts] = Prepare(f->target->renderer, f->drawer->textures(), f->lists[texts]);
        }
        made[window] = std::move(f);
      }
    }
    return made[window].get();
  }

  void Draw(bool engineRenderer, bool texts) {
    if (engineRenderer) drawer->Draw(lists[texts]);
    else DrawPlain(target->renderer, plains[texts]);
    Finish(target->renderer);
  }
};

// Runs once for each repetition, so the three untimed frames come before every timed one. The
// label names the driver that SDL chose.
void BM_Draw(benchmark::State& state, bool window, bool engineRenderer, bool texts) {
  Fixture* f = Fixture::For(window);
  if (!f) {
    state.SkipWithError("no such renderer here (a window needs a display: run under xvfb-run)");
    return;
  }
  for (int warm = 0; warm < 3; ++warm) f->Draw(engineRenderer, texts);
  SDL_RendererInfo info;
  SDL_GetRendererInfo(f->target->renderer, &info);
  state.SetLabel(info.name);
  for (auto _ : state) f->Draw(engineRenderer, texts);
}

// Min and Max receive one value for each repetition and need at least one, as they dereference the
// iterator.
double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

void Register() {
  for (bool window : {false, true})
    for (bool texts : {true, false})
      for (bool engineRenderer : {true, false}) {
        std::string name = std::string("Draw/") + (window ? "window" : "software") + "/" +
                           (engineRenderer ? "engine" : "plain") + "/" + (texts ? "texts" : "no_texts");
        // The loops give 2 x 2 x 2 = 8 benchmarks, with engine and plain next to each other for
        // comparison. Real time is used because waiting for a GPU takes little processor time.
        benchmark::RegisterBenchmark(name.c_str(), BM_Draw, window, engineRenderer, texts)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(kFrames)
            ->ReportAggregatesOnly(true)
            ->ComputeStatistics("min", Min)
            ->ComputeStatistics("max", Max)
            ->UseRealTime();
      }
}

// Initialising this constant runs the registration at program start, before main runs the
// benchmarks.
const bool registered = (Register(), true);

}  // namespace
