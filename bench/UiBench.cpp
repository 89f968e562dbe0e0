/*
 * Times headless application frames over two scenes built in code, one of interface elements and
 * one of world sprites. Both benchmarks create the application, fill the scene through
 * GameObject::Create and run two frames before the timed loop, so that building and the first
 * passes over new objects stay out of the figure. The loop then holds RunFrame alone. The length
 * of the last draw list goes out as a counter, so a change in time can be set against a change in
 * what is drawn.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/scene2d/BoxCollider2D.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {
using namespace engine;

// Returns the transform rather than the object; callers go through gameObject() to add components
// or to parent further elements.
RectTransform* Rect(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
  auto* o = GameObject::Create(name, parent);
  auto* rt = o->AddComponent<RectTransform>();
  rt->anchoredPosition(pos);
  rt->sizeDelta(size);
  return rt;
}

// A screen of 200 elements: a scrolling list of 40 entries, each a button with an
// outlined label, a radial gauge and a count, plus a faded header.
void BuildScreen() {
  // One sprite serves all the row backgrounds and gauges, so the rows differ in image type and
  // fill but not in texture.
  auto sprite = Sprite::Create(std::make_shared<Texture>(Texture{"Art/Square", {100, 100}}));
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasGroup>()->alpha(0.9f);
  RectTransform* view = Rect(canvas, "View", {0, 0}, {1000, 1600});
  view->gameObject()->AddComponent<Image>()->color({0, 0, 0, 0.25f});
  view->gameObject()->AddComponent<RectMask>();
  RectTransform* content = Rect(view->gameObject(), "Content", {0, 0}, {0, 0});
  content->anchorMin({0, 1});
  content->anchorMax({1, 1});
  content->pivot({0.5f, 1});
  auto* layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
  layout->spacing(8);
  // The content starts with no height of its own. Forty rows of 120 with 39 gaps of 8 come to
  // 5112, well over the view's 1600, so the list overflows its mask.
  layout->fitHeight(true);
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->content(content);
  for (int i = 0; i < 40; ++i) {
    RectTransform* row = Rect(content->gameObject(), "Row", {0, 0}, {0, 120});
    auto* bg = row->gameObject()->AddComponent<Image>();
    bg->sprite(sprite);
    bg->type(Image::Type::Sliced);
    row->gameObject()->AddComponent<Button>();
    RectTransform* label = Rect(row->gameObject(), "Label", {-150, 0}, {500, 100});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->text("Floor " + std::to_string(i + 1) + " Lv. 12");
    text->fontSize(44);
    label->gameObject()->AddComponent<Outline>()->effectDistance({3, -3});
    RectTransform* gauge = Rect(row->gameObject(), "Gauge", {250, 0}, {100, 100});
    auto* g = gauge->gameObject()->AddComponent<Image>();
    g->sprite(sprite);
    g->type(Image::Type::Filled);
    g->fillMethod(Image::FillMethod::Radial360);
    // Runs from 0.1 in the first row to 0.88 in the last, so no gauge is empty or full.
    g->fillAmount(0.1f + 0.02f * i);
    RectTransform* count = Rect(row->gameObject(), "Count", {400, 0}, {160, 100});
    count->gameObject()->AddComponent<Text>()->text(std::to_string(1000 * i));
  }
}

// One frame (update and draw list) of the screen above.
void BM_FrameUi200(benchmark::State& state) {
  Application app(std::make_unique<HeadlessBackend>(), {});
  BuildScreen();
  app.RunFrame();
  app.RunFrame();
  for (auto _ : state) app.RunFrame();
  // Read after the loop, outside the timing: the count of one frame, not a sum over iterations.
  state.counters["commands"] = static_cast<double>(app.lastDrawList().commands.size());
}
BENCHMARK(BM_FrameUi200)->Unit(benchmark::kMicrosecond);

// One frame of a puzzle board's worth of sprites: 130 tiles with colliders under
// a board object, drawn through the main camera.
void BM_FrameSprites130(benchmark::State& state) {
  Application app(std::make_unique<HeadlessBackend>(), {});
  auto* cam = GameObject::Create("Main Camera");
  cam->transform()->position({0, 0, -10});
  cam->AddComponent<Camera>()->isMain(true);
  auto sprite = Sprite::Create(std::make_shared<Texture>(Texture{"Art/Tile", {120, 120}}));
  auto* board = GameObject::Create("Board");
  for (int i = 0; i < 130; ++i) {
    auto* tile = GameObject::Create("Tile", board);
    // Columns run from -3 to 3 and rows from -4 to 4, which makes 63 cells. Tile 63 lands on tile
    // 0's cell again, so the board is covered twice and the last four tiles make a third layer.
    tile->transform()->localPosition({-3.f + (i % 7), -4.f + (i / 7) % 9, 0});
    auto* r = tile->AddComponent<SpriteRenderer>();
    r->sprite(sprite);
    // Neighbours in creation order get different sorting orders, while tiles stacked on one cell
    // share theirs, since 63 is a multiple of 3.
    r->sortingOrder(i % 3);
    tile->AddComponent<BoxCollider2D>();
  }
  app.RunFrame();
  app.RunFrame();
  for (auto _ : state) app.RunFrame();
  state.counters["commands"] = static_cast<double>(app.lastDrawList().commands.size());
}
BENCHMARK(BM_FrameSprites130)->Unit(benchmark::kMicrosecond);

}  // namespace
