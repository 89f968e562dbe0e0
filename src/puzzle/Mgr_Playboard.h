#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/io/FieldSet.h"
#include "engine/io/Prefab.h"
#include "puzzle/Block.h"

// The board of the block-pop game: the grid of tiles, the game state, the search
// for a connected group under a tap, the removal of large enough groups, gravity,
// refill and the shake. One per puzzle scene; docs/puzzle.md draws its geometry.
//
// Each column holds the nine visible rows and, above them, a refill area where
// replacements wait before they fall in; a column grows by a slot when all of its
// refill slots are taken.
class Mgr_Playboard : public engine::Component {
 public:
  enum class STATE { READY = 0, READY_PAUSE = 1, PLAY = 2, PAUSE = 3, OVER = 4 };
  enum class Direction { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3 };
  using OnChangeStateDelegate = std::function<void(STATE state)>;
  using Pos = Block::Pos;
  using Group = std::vector<engine::Ref<Block>>;

  static void Reflect(engine::FieldSet<Mgr_Playboard>& fields);

  // The board of the current puzzle scene; none once that scene is gone.
  static engine::Ref<Mgr_Playboard> instance;
  static constexpr int BOARD_X = 7;
  static constexpr int BOARD_Y = 9;
  static constexpr engine::Vec2 BlockSize{1.53f, 1.38f};
  static constexpr engine::Vec2 BoardSize{7, 9};
  // How far above its cell a tile of the refill area is made.
  static constexpr float RefillLift = 30;

  engine::Ref<engine::Transform> tr;
  std::shared_ptr<engine::Prefab> block;
  std::vector<Group> List_Blocks;
  std::vector<Group> List_Remove;
  int Match_Difficulty = 4;
  engine::Event<STATE> OnChangeState;

  STATE currentState() const { return currentState_; }
  // Stores the state and announces it, also when it does not change.
  void currentState(STATE value);

  void MatchBlocks(Pos pos);
  // The tile in a cell, or none outside the board or its columns.
  Block* _Block(Pos pos) const;
  bool isCheckDown(Pos pos) const;
  void BlockMove(Pos cur, Pos dest);
  bool CreateBlock(Pos pos);
  void Shake();

  engine::Vec3 PosToVector3(Pos pos) const;
  engine::Vec3 PosToVector3(int x, int y) const;
  engine::Vec3 PosToVector3(float x, float y) const;
  // A cell's offset from the board's origin.
  static engine::Vec3 CellOffset(float x, float y);

  // A visible tile whose group a tap would pop now, if there is one.
  std::optional<Pos> FindPoppableGroup() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SpawnAllBlock();
  void StartCountdown();
  engine::Routine match(Pos pos);
  bool CheckSameBlock(const Block* cur, const Block* target) const;
  bool CheckOverlapRemoveList(Pos pos) const;
  // The tile in `pos` and the tiles of its kind connected to it, in the order
  // the fill reaches them.
  void CollectGroup(Pos pos, Group& group) const;
  void MatchBlockStep(Pos pos, Block::ID id, Direction dir, Group& group) const;
  void DestroyBlocks();
  int CheckEmptyPosY(int x) const;
  static bool Holds(const Group& group, const Block* tile);

  STATE currentState_ = STATE::READY;
};
