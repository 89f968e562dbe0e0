#pragma once
#include "puzzle/Block.h"
#include "puzzle/Mgr_Playboard.h"

// Makes four tiles of a column one kind and matches them, as a tap on a group of
// four would; a column still falling or popping is left alone.
inline void PopAGroup(Mgr_Playboard& board, int n) {
  const int x = n % Mgr_Playboard::BOARD_X;
  for (int y = 2; y < 6; ++y) {
    Block* tile = board._Block({x, y});
    if (!tile || tile->BlockID() == Block::ID::REMOVING) return;
  }
  for (int y = 2; y < 6; ++y) board._Block({x, y})->BlockGenerate(static_cast<Block::ID>(n % Block::KindCount));
  board.MatchBlocks({x, 2});
}
