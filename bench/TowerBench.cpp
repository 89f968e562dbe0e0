#include <benchmark/benchmark.h>

#include <memory>

#include "data/GlobalData.h"
#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/SceneManager.h"
#include "platform/RewardedVideoService.h"
#include "shell/Common.h"
#include "shell/Mgr_Admob.h"
#include "tower/NPC_Ad.h"

namespace {

// The main screen of a six-floor tower with the shipped sheets, its visitor on
// its walk: the video gateway, its layer and the visitor each frame.
struct Visited {
  explicit Visited(RewardedVideoService::Options videos = {}) {
    engine::PlayerPrefs::OpenInMemory();
    GlobalData::ForgetTables();
    GlobalData::UserData::CurrentFloor(6);
    GlobalData::UserData::WriteTime("AdNPCTime", engine::DateTime::FromCivil(2020, 1, 1, 0, 0, 0));
    RewardedVideoService::Start(videos);
    Common::MonoSingletones();
    engine::SceneManager::LoadNow("Main");
    for (int i = 0; i < 11 * 60; ++i) app.RunFrame();  // the video loads, the second check starts the walk
  }
  ~Visited() { engine::PlayerPrefs::Close(); }

  engine::Application app{std::make_unique<engine::HeadlessBackend>(),
                          {{TOWERPOP_SOURCE_ASSETS, TOWERPOP_GENERATED_ASSETS}, "", 60}};
};

void BM_FrameWithTheVisitorWalking(benchmark::State& state) {
  Visited screen;
  if (!engine::FindObjectOfType<NPC_Ad>()->isWalking()) state.SkipWithError("the visitor does not walk");
  for (auto _ : state) screen.app.RunFrame();
}
BENCHMARK(BM_FrameWithTheVisitorWalking)->Unit(benchmark::kMicrosecond);

// A frame of the video layer over the main screen: the clip's tweens, the countdown
// and the service's step, on a video that never ends.
void BM_FrameWithTheVideoPlaying(benchmark::State& state) {
  RewardedVideoService::Options endless;
  endless.videoSeconds = 1e9;
  Visited screen(endless);
  Mgr_Admob::instance()->Show({});
  for (int i = 0; i < 120; ++i) screen.app.RunFrame();
  if (!RewardedVideoService::Instance().Playing()) state.SkipWithError("no video plays");
  for (auto _ : state) screen.app.RunFrame();
}
BENCHMARK(BM_FrameWithTheVideoPlaying)->Unit(benchmark::kMicrosecond);

}  // namespace
