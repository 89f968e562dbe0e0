#include "tower/Mgr_Floor_Addon.h"

#include "data/Util.h"
#include "engine/core/Log.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/LoadContext.h"
#include "engine/io/PlayerPrefs.h"
#include "shell/Mgr_Idle.h"
#include "shell/Mgr_Popup.h"
#include "shell/TREE.h"

ENGINE_REGISTER_COMPONENT(Mgr_Floor_Addon);

void Mgr_Floor_Addon::Reflect(engine::FieldSet<Mgr_Floor_Addon>& f) { f.Field("Panels", &Mgr_Floor_Addon::Panels); }

void Mgr_Floor_Addon::Validate(engine::LoadContext& ctx) const {
  if (Panels.size() != kFloors)
    ctx.Fail("Mgr_Floor_Addon needs " + std::to_string(kFloors) + " Panels, one per floor, not " +
             std::to_string(Panels.size()));
}

void Mgr_Floor_Addon::Awake() {
  TREE::GetChildList(dic_root, gameObject());
  for (const auto& [number, floor] : dic_root) floor->Init(number);
}

void Mgr_Floor_Addon::Start() {
  if (Mgr_Idle* idle = Mgr_Idle::instance())
    appFocus_ = idle->OnAppFocus.Subscribe([this](bool focus) { CheckIdlePopup(focus); });
  CheckIdlePopup(false);
}

void Mgr_Floor_Addon::UpdateFloor(int newbuild) {
  for (const auto& [number, floor] : dic_root) floor->UpdateData(newbuild);
}

// Pays every floor's whole cycles in one commit of the store and, after more than
// ten minutes of floor 1's time away with more than 10 gold paid, shows the
// offline popup. The gold is in the balance before the popup shows.
void Mgr_Floor_Addon::CheckIdlePopup(bool /*focus*/) {
  BigInteger total = 0;
  const float g1 = GlobalData::UserData::FloorData()[0].floor_gauge();
  {
    engine::PlayerPrefs::Batch batch;
    for (const auto& [number, floor] : dic_root) total += floor->Calculate();
  }
  if (g1 <= kOfflineGaugeSeconds) return;
  engine::Log::Info("offline gold: ", Util::numberFormat(total));
  if (total <= kOfflineMinimumGold) return;
  Mgr_Popup* popup = Mgr_Popup::instance();
  if (!popup || !popup->Ad) {
    engine::Log::Error(path(), ": no offline popup to show (Prefabs/Popup_Ad)");
    return;
  }
  popup->Ad->Open(Popup_Ad::TYPE::OFFLINE_IDLE, total, {});
}
