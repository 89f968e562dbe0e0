#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/io/FieldSet.h"
#include "shell/ChildMap.h"
#include "shell/Singleton.h"
#include "tower/Mgr_Floor.h"
#include "tower/Mgr_Floor_Addon.h"

// The tower area of the main screen: the building's storeys, the ground, the
// floors' overlays and the characters standing on the ground. Builds the next
// floor when the player can pay for it. The area is the main screen's scroll
// content; it is as tall as the tower in it with `headroom` of sky above the top
// storey, and never shorter than the view, so a short tower does not scroll into
// an empty sky.
class Mgr_Building : public Singleton<Mgr_Building> {
 public:
  static void Reflect(engine::FieldSet<Mgr_Building>& fields);

  enum class ROOT { BACKGROUND = 0, BUILDINGS = 1, GROUNDOBJ = 2, BUILDINGADDONS = 3, GOUNDCHRS = 4 };
  enum class GROUNDCHRS { NPC_AD = 0, MALE = 1, FEMALE = 2 };

  float headroom = 360;
  ChildMap<engine::GameObject> dic_root, dic_goundchrs;
  engine::Ref<Mgr_Floor> mgr_floor;
  engine::Ref<Mgr_Floor_Addon> mgr_floor_addon;

  // True when the next floor was built. With every floor built there is none to
  // build, and the request is refused.
  bool Request_Extension();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Extension();
  void FitContent();
};
