#pragma once
#include "shell/ChildMap.h"
#include "shell/Singleton.h"
#include "tower/Floor.h"

// The building's storeys (its children, named by their numbers): sets them up
// and refreshes them after a build.
class Mgr_Floor : public Singleton<Mgr_Floor> {
 public:
  ChildMap<Floor> dic_root;

  void UpdateFloor(int newbuild);

 protected:
  void Awake() override;
};
