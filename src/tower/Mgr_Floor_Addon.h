#pragma once
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/io/FieldSet.h"
#include "engine/render/Sprite.h"
#include "shell/ChildMap.h"
#include "shell/Singleton.h"
#include "tower/Floor_Addon.h"

// The tower's column on the main screen: owns the six floors (its children named
// by their numbers), refreshes them after a build and, when the screen opens and
// at every focus change, pays what the gauges hold and offers the offline gold.
class Mgr_Floor_Addon : public Singleton<Mgr_Floor_Addon> {
 public:
  static constexpr int kFloors = 6;
  static constexpr float kOfflineGaugeSeconds = 600;
  static constexpr int kOfflineMinimumGold = 10;

  static void Reflect(engine::FieldSet<Mgr_Floor_Addon>& fields);
  // A column without one panel picture per floor is refused when the scene loads.
  void Validate(engine::LoadContext& ctx) const;

  std::vector<std::shared_ptr<engine::Sprite>> Panels;
  ChildMap<Floor_Addon> dic_root;

  void UpdateFloor(int newbuild);
  void CheckIdlePopup(bool focus);

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Subscription appFocus_;
};
