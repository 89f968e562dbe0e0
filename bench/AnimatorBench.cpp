#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/LoadContext.h"
#include "engine/scene2d/SpriteRenderer.h"

namespace {

// Like a tile's set: a looping idle of sprite frames with a scale pulse and a
// tint, an event at each loop, and a removal state behind a trigger.
const char* kController = R"({
  "parameters": [ { "name": "Remove", "type": "trigger" }, { "name": "NEXT_ID", "type": "int" } ],
  "states": [
    { "name": "Idle", "loop": true, "clip": {
        "curves": [
          { "property": "sprite", "frameRate": 12, "frames": [ "Bench/a0", "Bench/a1", "Bench/a2", "Bench/a3" ] },
          { "property": "scale", "keys": [ { "time": 0, "value": [1, 1, 1] }, { "time": 0.17, "value": [1.1, 0.9, 1] },
                                           { "time": 0.33, "value": [1, 1, 1] } ] },
          { "property": "color", "keys": [ { "time": 0, "value": "#ffffff" }, { "time": 0.33, "value": "#ffeeeeff" } ] }
        ],
        "events": [ { "time": 0.1, "function": "Tick", "argument": "idle" } ] },
      "transitions": [ { "to": "Remove", "conditions": [ { "trigger": "Remove" } ] } ] },
    { "name": "Remove", "clip": { "length": 0.5 } }
  ]
})";

class Ticker : public engine::Component {
 public:
  int ticks = 0;
  void Tick(const std::string&) { ++ticks; }
};
const bool tickRegistered = engine::AnimationEvents::Register<Ticker>("Tick", &Ticker::Tick);

struct Scene {
  engine::Application app{std::make_unique<engine::HeadlessBackend>(), {}};

  explicit Scene(int animators) {
    (void)tickRegistered;
    // The bench has no sprite files; the frames' null sprites cost the same to set.
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    engine::LoadContext ctx("bench.controller.json");
    auto controller = engine::AnimatorController::FromJson(nlohmann::json::parse(kController), ctx);
    for (int i = 0; i < animators; ++i) {
      auto* o = engine::GameObject::Create("tile");
      o->AddComponent<engine::SpriteRenderer>();
      o->AddComponent<Ticker>();
      auto* a = o->AddComponent<engine::Animator>();
      a->runtimeAnimatorController(controller);
      a->Play("Idle", 0, static_cast<float>(i % 13) / 13.f);  // spread the events over frames
    }
    app.RunFrame();
  }
};

// The animator phase alone: 130 animators, one frame of 1/60 s.
void BM_AnimatorPhase130(benchmark::State& state) {
  Scene scene(130);
  for (auto _ : state) engine::Animator::StepAll(scene.app.world(), 1.f / 60.f);
}
BENCHMARK(BM_AnimatorPhase130)->Unit(benchmark::kMicrosecond);

// A whole headless frame with 130 animators playing.
void BM_FrameWith130Animators(benchmark::State& state) {
  Scene scene(130);
  for (auto _ : state) scene.app.RunFrame();
}
BENCHMARK(BM_FrameWith130Animators)->Unit(benchmark::kMicrosecond);

}  // namespace
