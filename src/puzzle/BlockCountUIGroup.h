#pragma once
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "puzzle/Block.h"
#include "puzzle/BlockCountUI.h"

// A tally of blocks by kind: every BlockCountUI below it, under its kind.
class BlockCountUIGroup : public engine::Component {
 public:
  std::map<Block::ID, engine::Ref<BlockCountUI>> dic_BlockCount;

  // A kind the tally does not show counts nothing and keeps nothing.
  void SetCount(Block::ID id, int count);
  int GetCount(Block::ID id) const;

 protected:
  void Awake() override;
};
