/*
 * Runs the building on the main screen: it picks the ground characters to show, sizes the content
 * to the storeys and adds new floors. A request passes its checks in Request_Extension, then
 * Extension changes the store, has both floor managers refresh from it and fits the content again.
 * The tutorial's completion step comes last, once the floor is in place.
 */
#include "tower/Mgr_Building.h"

#include <algorithm>

#include "data/GlobalData.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "shell/Mgr_Audio.h"
#include "shell/Mgr_Popup.h"
#include "shell/TREE.h"

ENGINE_REGISTER_COMPONENT(Mgr_Building);

void Mgr_Building::Reflect(engine::FieldSet<Mgr_Building>& f) { f.Field("headroom", &Mgr_Building::headroom); }

using UserData = GlobalData::UserData;
using Resources = UserData::Resources;

void Mgr_Building::Awake() {
  TREE::GetChildList(dic_root, gameObject());
  TREE::GetChildList(dic_goundchrs, dic_root[ROOT::GOUNDCHRS]);
  mgr_floor = &dic_root[ROOT::BUILDINGS]->RequireComponent<Mgr_Floor>();
  mgr_floor_addon = &dic_root[ROOT::BUILDINGADDONS]->RequireComponent<Mgr_Floor_Addon>();
  // All are hidden first, so that only the NPC and the chosen character can end up showing.
  TREE::SetActiveChildObject(dic_root[ROOT::GOUNDCHRS], false);
  dic_goundchrs[GROUNDCHRS::NPC_AD]->SetActive(true);
  // A gender outside the record's two (none chosen, or a tampered value) shows no one.
  const int gender = UserData::User_Gender();
  if (gender != static_cast<int>(GROUNDCHRS::NPC_AD) && dic_goundchrs.contains(gender))
    dic_goundchrs[gender]->SetActive(true);
}

// The storeys show their state from their own Awake, after this one's.
void Mgr_Building::Start() { FitContent(); }

// Makes the content reach from its bottom edge to the top of the highest active storey plus
// headroom, but never shorter than the view. With the bottom at 0, the top at 3000, headroom 200
// and a view of 1920, the height is 3200; with a top of 1000 it stays 1920.
void Mgr_Building::FitContent() {
  auto* content = gameObject()->GetComponent<engine::RectTransform>();
  auto* view = gameObject()->parent() ? gameObject()->parent()->GetComponent<engine::RectTransform>() : nullptr;
  if (!content || !view || !mgr_floor) return;
  engine::Vec3 area[4], storey[4];
  content->GetWorldCorners(area);
  float top = area[0].y;
  for (const auto& [number, floor] : mgr_floor->dic_root)
    if (floor->gameObject()->activeSelf())
      if (auto* rect = floor->gameObject()->GetComponent<engine::RectTransform>()) {
        rect->GetWorldCorners(storey);
        top = std::max(top, storey[1].y);
      }
  const float height = std::max(view->rect().height, top - area[0].y + headroom);
  content->SetSize({content->rect().width, height});
}

bool Mgr_Building::Request_Extension() {
  const int built = UserData::CurrentFloor();
  auto& floors = UserData::FloorData();
  if (built >= static_cast<int>(floors.size())) return false;
  // The built count doubles as the index of the next floor: with 3 built, index 3 is floor 4. Gold
  // equal to the price is enough.
  if (Resources::Coin() < floors[static_cast<std::size_t>(built)].floor_cost_next()) return false;
  Extension();
  if (Mgr_Popup* popup = Mgr_Popup::instance(); popup && popup->tutorial)
    popup->tutorial->Tutorial(Popup_Tutorial::TUTORIAL_STEP::BUILD_COMPLETE);
  return true;
}

// Checks neither gold nor floor limit itself; Request_Extension does so before calling it.
void Mgr_Building::Extension() {
  if (Mgr_Audio* audio = Mgr_Audio::instance()) audio->Play(Mgr_Audio::ID_SE::UI_GETTITLE_1);
  {
    // The floor count, the gold and the new floor's level together: a crash never
    // leaves a floor built for free or standing at level 0.
    engine::PlayerPrefs::Batch batch;
    UserData::CurrentFloor(UserData::CurrentFloor() + 1);
    auto& added = UserData::FloorData().at(static_cast<std::size_t>(UserData::CurrentFloor() - 1));
    // The price is read before the level goes up, so it is the one Request_Extension compared.
    Resources::Coin(Resources::Coin() - added.floor_cost_next());
    added.floor_level(added.floor_level() + 1);
  }
  if (mgr_floor_addon) mgr_floor_addon->UpdateFloor(UserData::CurrentFloor());
  if (mgr_floor) mgr_floor->UpdateFloor(UserData::CurrentFloor());
  // Comes after the refresh because only active storeys are measured.
  FitContent();
}
