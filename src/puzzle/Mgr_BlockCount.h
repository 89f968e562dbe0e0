#pragma once
#include "engine/core/Ref.h"
#include "puzzle/BlockCountUIGroup.h"
#include "shell/Singleton.h"

// The puzzle game's block tally, which the board fills as groups pop.
class Mgr_BlockCount : public Singleton<Mgr_BlockCount> {
 public:
  engine::Ref<BlockCountUIGroup> group;

 protected:
  void Awake() override;
};
