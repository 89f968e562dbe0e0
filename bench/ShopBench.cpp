#include <benchmark/benchmark.h>

#include <memory>

#include "data/GlobalData.h"
#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/SceneManager.h"
#include "panels/Mgr_Shop.h"

namespace {

// The main screen with the shipped sheets, every floor at the level cap (every
// entry open, prices of up to fifty digits) and the shop open once.
struct MainScreen {
  MainScreen() {
    engine::PlayerPrefs::OpenInMemory();
    GlobalData::ForgetTables();
    for (auto& floor : GlobalData::UserData::FloorData()) floor.floor_level(501);
    engine::SceneManager::LoadNow("Main");
    app.RunFrame();
    shop = engine::GameObject::Find("UI/0_Panels/0_Shop")->GetComponent<Mgr_Shop>();
    shop->Shop(true);
  }
  ~MainScreen() { engine::PlayerPrefs::Close(); }

  engine::Application app{std::make_unique<engine::HeadlessBackend>(),
                          {{TOWERPOP_SOURCE_ASSETS, TOWERPOP_GENERATED_ASSETS}, "", 60}};
  Mgr_Shop* shop = nullptr;
};

// What every floor level-up costs on the main screen, open shop or not: all
// twenty entries re-priced with the discount, their ownership read and their lock
// checked.
void BM_ShopRefreshAllEntries(benchmark::State& state) {
  MainScreen screen;
  for (auto _ : state) screen.shop->UpdateSkills();
}
BENCHMARK(BM_ShopRefreshAllEntries)->Unit(benchmark::kMicrosecond);

// A frame of the main screen with the shop open over the full list.
void BM_FrameWithTheShopOpen(benchmark::State& state) {
  MainScreen screen;
  for (int i = 0; i < 60; ++i) screen.app.RunFrame();
  for (auto _ : state) screen.app.RunFrame();
}
BENCHMARK(BM_FrameWithTheShopOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
