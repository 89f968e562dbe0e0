/*
 * Measures the bare cost of updating many components in a headless frame. Each object carries one
 * component that turns its transform and one that only counts, so the work is mostly the engine's
 * own. One frame runs untimed before the measurement.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace {

class Spinner : public engine::Component {
 protected:
  void Update() override {
    auto r = transform()->localEulerAngles();
    r.z += 1.f;
    transform()->localEulerAngles(r);
  }
};

class Counter : public engine::Component {
 public:
  int ticks = 0;

 protected:
  void Update() override { ++ticks; }
};

// One frame of 1,000 objects with two updating components each.
void BM_FrameThousandObjects(benchmark::State& state) {
  engine::Application app(std::make_unique<engine::HeadlessBackend>(), {});
  for (int i = 0; i < 1000; ++i) {
    auto* o = engine::GameObject::Create("o");
    o->AddComponent<Spinner>();
    o->AddComponent<Counter>();
  }
  app.RunFrame();
  for (auto _ : state) app.RunFrame();
}
BENCHMARK(BM_FrameThousandObjects)->Unit(benchmark::kMicrosecond);

}  // namespace

// Supplies the main function that runs the benchmarks registered by the other bench sources too.
BENCHMARK_MAIN();
