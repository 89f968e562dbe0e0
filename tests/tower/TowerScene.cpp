#include "tower/TowerScene.h"

#include "engine/core/WallClock.h"
#include "shell/Common.h"
#include "shell/Mgr_Idle.h"
#include "shell/Mgr_Popup.h"
#include "tower/Mgr_Floor_Addon.h"

namespace testing_support {
namespace {

std::vector<std::string> Roots() {
  std::vector<std::string> roots{TOWERPOP_TEST_FIXTURES "/tower"};
  for (const auto& root : Harness::GameAssets()) roots.push_back(root);
  return roots;
}

}  // namespace

// The tables are built from whichever sheets the first user finds, so they are
// forgotten before and after the scene, which also restarts the in-memory gauges.
TowerScene::Tables::Tables() {
  GlobalData::ForgetTables();
  GlobalData::StartRun();
}
TowerScene::Tables::~Tables() {
  GlobalData::ForgetTables();
  GlobalData::StartRun();
}

TowerScene::TowerScene() : h(Roots()) {}
TowerScene::~TowerScene() = default;

// The title has made the long-lived managers by the time the main screen opens; the
// main tutorial has been seen, so no page covers the tower.
void TowerScene::Open(int built) {
  GlobalData::UserData::CurrentFloor(built);
  GlobalData::UserData::View_Tutorial_Main(true);
  Common::MonoSingletones();
  h.LoadScene("Main");
  h.Frames(1);
}

void TowerScene::StopClock() { Mgr_Idle::instance()->isFocus = false; }

void TowerScene::AwayFor(double seconds) {
  GlobalData::UserData::WriteTime(Mgr_Idle::kUpdatedTimeKey, engine::WallClock::Now().AddSeconds(-seconds));
}

Floor_Addon* TowerScene::floor(int n) const { return Mgr_Floor_Addon::instance()->dic_root[n]; }

GlobalData::DataTable::FloorInfo& TowerScene::record(int n) {
  return GlobalData::UserData::FloorData().at(static_cast<std::size_t>(n - 1));
}

BigInteger TowerScene::coin() { return GlobalData::UserData::Resources::Coin(); }

bool TowerScene::offlinePopupOpen() const {
  auto& ad = Mgr_Popup::instance()->Ad;
  return ad && ad->dic_root[Popup_Ad::MSG]->activeSelf();
}

}  // namespace testing_support
