#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Scene.h"
#include "engine/io/SceneManager.h"
#include "launch/GameSession.h"

namespace {

// One frame of a shipped scene as the game runs it headless, after two seconds of settling:
// the native side of the browser build's frame figure (docs/web.md), which times the same
// screen's frame function in Chromium.
void BM_SceneFrame(benchmark::State& state, const std::string& scene) {
  engine::Application app(std::make_unique<engine::HeadlessBackend>(),
                          engine::ApplicationConfig{{TOWERPOP_SOURCE_ASSETS, TOWERPOP_GENERATED_ASSETS}, scene, 60});
  GameSession::OpenScratch(app);
  app.Start();
  for (int i = 0; i < 120; ++i) app.RunFrame();
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  if (!active || active->name() != scene || active->rootCount() == 0) state.SkipWithError("the scene did not load");
  for (auto _ : state) app.RunFrame();
  app.Shutdown();
}
BENCHMARK_CAPTURE(BM_SceneFrame, Title, std::string("Title"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneFrame, Main, std::string("Main"))->Unit(benchmark::kMicrosecond);

}  // namespace
