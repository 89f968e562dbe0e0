/*
 * Times whole headless frames of a crowded scene, from updates to the finished draw list. The
 * setup builds the UI elements first, then hangs tweens on their graphics, and last adds sprites
 * whose animators share one controller. Everything loops without end, so the load does not fade as
 * iterations go on. The Application must exist before the first object is created, and it is the
 * one that runs each frame.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/LoadContext.h"
#include "engine/io/Resources.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// A tile's idle: four sprite frames and a squash, looping.
const char* kIdle = R"({
  "parameters": [ { "name": "Pop", "type": "trigger" } ],
  "states": [ { "name": "Idle", "loop": true, "clip": { "curves": [
      { "property": "sprite", "frameRate": 12,
        "frames": [ "Game/001_Block/BlockA/idle_00", "Game/001_Block/BlockA/idle_01",
                    "Game/001_Block/BlockA/idle_02", "Game/001_Block/BlockA/idle_03" ] },
      { "property": "scale", "keys": [ { "time": 0, "value": [1, 1, 1] }, { "time": 0.2, "value": [1.1, 0.9, 1] },
                                       { "time": 0.4, "value": [1, 1, 1] } ] } ] } } ]
})";

// Places element i in a grid of 10 columns: i = 0 is at (-450, -900) and i = 199 at (450, 810).
RectTransform* Element(GameObject* canvas, int i) {
  auto* o = GameObject::Create("e" + std::to_string(i), canvas);
  auto* rt = o->AddComponent<RectTransform>();
  rt->anchoredPosition({static_cast<float>(i % 10) * 100 - 450, static_cast<float>(i / 10) * 90 - 900});
  rt->sizeDelta({90, 80});
  return rt;
}

// A busy screen: a UI of 200 elements (150 images, 50 outlined texts), 300 tweens
// moving, fading and scaling them, and 130 animated sprites; the whole frame,
// update and draw list, headless.
void BM_FrameWithUiTweensAndAnimators(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Error);
  Application app(std::make_unique<HeadlessBackend>(), {{TOWERPOP_SOURCE_ASSETS}, "", 60});
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  std::vector<Graphic*> graphics;
  for (int i = 0; i < 200; ++i) {
    RectTransform* rt = Element(canvas, i);
    if (i < 150) {
      auto* image = rt->gameObject()->AddComponent<Image>();
      image->sprite(Resources::Load<Sprite>("UI/panel"));
      image->type(Image::Type::Sliced);
      graphics.push_back(image);
    } else {
      auto* text = rt->gameObject()->AddComponent<Text>();
      text->text("Gold " + std::to_string(i * 1234));
      text->fontSize(28);
      rt->gameObject()->AddComponent<Outline>();
      graphics.push_back(text);
    }
  }
  // Elements 0 to 99 get two tweens, one for position and one for scale, and 100 to 199 get a
  // fade. No two tweens drive the same property of one element.
  for (int i = 0; i < 300; ++i) {
    Graphic* g = graphics[i % 200];
    auto* rt = static_cast<RectTransform*>(g->transform());
    // A loop count of -1 repeats for ever; a tween that ended would make later frames cheaper.
    if (i < 100) tween::AnchorPosY(rt, rt->anchoredPosition().y + 30, 0.8f).SetLoops(-1, LoopType::Yoyo);
    else if (i < 200) tween::Fade(g, 0.3f, 0.6f).SetLoops(-1, LoopType::Yoyo);
    else tween::Scale(rt, 1.2f, 0.5f).SetLoops(-1, LoopType::Yoyo);
  }
  LoadContext ctx("bench.controller.json");
  auto controller = AnimatorController::FromJson(nlohmann::json::parse(kIdle), ctx);
  for (int i = 0; i < 130; ++i) {
    auto* o = GameObject::Create("tile");
    o->transform()->localPosition({static_cast<float>(i % 13) - 6, static_cast<float>(i / 13) - 5, 0});
    o->AddComponent<SpriteRenderer>();
    auto* a = o->AddComponent<Animator>();
    a->runtimeAnimatorController(controller);
    // Start points differ in steps of a seventh of the clip, so the tiles do not all change frame
    // together.
    a->Play("Idle", 0, static_cast<float>(i % 7) / 7.f);
  }
  // Three untimed frames keep first-use work out of the measurement.
  for (int i = 0; i < 3; ++i) app.RunFrame();
  for (auto _ : state) app.RunFrame();
  // Read once after the timing, from the last frame's list.
  state.counters["commands"] = static_cast<double>(app.lastDrawList().commands.size());
}
BENCHMARK(BM_FrameWithUiTweensAndAnimators)->Unit(benchmark::kMicrosecond);

}  // namespace
