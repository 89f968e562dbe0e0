#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace engine;

// 300 UI elements, each with a rectangle and an image.
std::vector<Image*> MakeElements() {
  std::vector<Image*> images;
  for (int i = 0; i < 300; ++i) {
    auto* o = GameObject::Create("e");
    o->AddComponent<RectTransform>();
    images.push_back(o->AddComponent<Image>());
  }
  return images;
}

RectTransform* RectOf(Image* image) { return static_cast<RectTransform*>(image->transform()); }

// One frame with 300 tweens running for good: a hundred moves, a hundred fades and
// a hundred more inside fifty two-step sequences, all endless yoyo loops.
void BM_FrameWith300Tweens(benchmark::State& state) {
  Application app(std::make_unique<HeadlessBackend>(), {});
  std::vector<Image*> images = MakeElements();
  for (int i = 0; i < 100; ++i) tween::AnchorPos(RectOf(images[i]), {100, 50}, 1).SetLoops(-1, LoopType::Yoyo);
  for (int i = 100; i < 200; ++i) tween::Fade(images[i], 0, 0.7f).SetLoops(-1, LoopType::Yoyo);
  for (int i = 200; i < 300; i += 2) {
    Sequence::Create(images[i])
        .Append(tween::AnchorPosY(RectOf(images[i]), 80, 0.5f))
        .Join(tween::Fade(images[i + 1], 0.2f, 0.5f).SetEase(Ease::Linear))
        .SetLoops(-1, LoopType::Yoyo);
  }
  app.RunFrame();
  for (auto _ : state) app.RunFrame();
}
BENCHMARK(BM_FrameWith300Tweens)->Unit(benchmark::kMicrosecond);

// The same frame without tweens, so the difference is what the tweens cost.
void BM_FrameWith300ElementsNoTweens(benchmark::State& state) {
  Application app(std::make_unique<HeadlessBackend>(), {});
  MakeElements();
  app.RunFrame();
  for (auto _ : state) app.RunFrame();
}
BENCHMARK(BM_FrameWith300ElementsNoTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
