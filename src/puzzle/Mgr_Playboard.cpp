/*
 * Keeps the tiles in columns, List_Blocks[x][y], with row 0 at the bottom and rows from BOARD_Y up
 * as the refill area. MatchBlocks starts a search that runs at the end of the frame: it collects
 * the connected group and, if it is large enough, DestroyBlocks tallies it, calls Dest on its
 * tiles and raises the combo. BlockMove exchanges two cells and searches again from the
 * destination, so a falling tile can set off a new pop. CreateBlock adds a replacement above the
 * board. A tile's slot and its own Position must agree, as the searches use both.
 */
#include "puzzle/Mgr_Playboard.h"

#include "data/GlobalData.h"
#include "engine/core/Random.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/Resources.h"
#include "engine/routine/WaitForEndOfFrame.h"
#include "puzzle/BlockCountUIGroup.h"
#include "puzzle/Mgr_BlockCount.h"
#include "puzzle/Mgr_ComboUI.h"
#include "puzzle/Mgr_Counter.h"
#include "shell/Common.h"
#include "shell/Mgr_Audio.h"
#include "shell/Mgr_Popup.h"
#include "shell/Popup_Tutorial.h"
#include "shell/TouchEventMgr.h"

ENGINE_REGISTER_COMPONENT(Mgr_Playboard);

engine::Ref<Mgr_Playboard> Mgr_Playboard::instance;

void Mgr_Playboard::Reflect(engine::FieldSet<Mgr_Playboard>& f) {
  f.Field("Match_Difficulty", &Mgr_Playboard::Match_Difficulty);
}

void Mgr_Playboard::Awake() {
  // Set on waking, so components that wake later in the scene can subscribe to OnChangeState in
  // their own Awake.
  instance = this;
  tr = transform();
  block = engine::Resources::Load<engine::Prefab>("Prefabs/Block");
  TouchEventMgr::instance();
  // Makes seven empty columns; SpawnAllBlock pushes the tiles into them, so they must exist by
  // then.
  for (int x = 0; x < static_cast<int>(BoardSize.x); ++x) List_Blocks.emplace_back();
}

void Mgr_Playboard::Start() {
  // A game lasts 45 seconds: the main screen it returns to gets ready meanwhile.
  Common::PrepareScene("Main");
  SpawnAllBlock();
  StartCountdown();
}

// A first game shows the puzzle tutorial first; its last page starts the
// countdown. Without the tutorial popup the game starts at once rather than never.
void Mgr_Playboard::StartCountdown() {
  // Held by reference because the tutorial may call back much later; a counter gone by then is
  // skipped.
  engine::Ref<Mgr_Counter> counter = Mgr_Counter::instance();
  auto count = [counter] {
    if (counter) counter->Run();
  };
  // A tutorial already seen gives no popup here, which leads to the immediate start below.
  Mgr_Popup* popups = GlobalData::UserData::View_Tutorial_Game() ? nullptr : Mgr_Popup::instance();
  Popup_Tutorial* tutorial = popups ? popups->tutorial.get() : nullptr;
  if (tutorial) tutorial->Tutorial(Popup_Tutorial::TUTORIAL_STEP::GAME_00, count);
  else count();
}

void Mgr_Playboard::currentState(STATE value) {
  // Stored before it is announced, so a listener that calls currentState() reads the new value.
  currentState_ = value;
  OnChangeState.Raise(value);
}

// --- geometry ---------------------------------------------------------------

engine::Vec3 Mgr_Playboard::CellOffset(float x, float y) {
  // Whole-number halves, 3 and 4, put cell (3, 4) on the board's origin. Cell (0, 0) is then at
  // (-4.59, -5.52).
  const int cx = static_cast<int>(BoardSize.x) / 2, cy = static_cast<int>(BoardSize.y) / 2;
  return {BlockSize.x * (x - cx), BlockSize.y * (y - cy), 0};
}

engine::Vec3 Mgr_Playboard::PosToVector3(Pos pos) const { return PosToVector3(pos.x, pos.y); }

engine::Vec3 Mgr_Playboard::PosToVector3(int x, int y) const {
  return PosToVector3(static_cast<float>(x), static_cast<float>(y));
}

engine::Vec3 Mgr_Playboard::PosToVector3(float x, float y) const {
  engine::Vec3 at = tr->position() + CellOffset(x, y);
  // Row 9 is 6.9 above the origin by its cell and 36.9 with the lift.
  if (y >= BOARD_Y) at.y += RefillLift;
  return at;
}

// --- cells ------------------------------------------------------------------

Block* Mgr_Playboard::_Block(Pos pos) const {
  // There is no test of y against BOARD_Y, because refill rows are valid cells too; the column's
  // own length is the upper limit.
  if (pos.x < 0 || pos.y < 0 || pos.x >= BOARD_X || pos.x >= static_cast<int>(List_Blocks.size())) return nullptr;
  const Group& column = List_Blocks[pos.x];
  if (pos.y >= static_cast<int>(column.size())) return nullptr;
  return column[pos.y].get();
}

// Row 0 has nothing to fall into, so it is false there. A tile still holding the slot below counts
// as support, whatever its kind.
bool Mgr_Playboard::isCheckDown(Pos pos) const { return pos.y > 0 && !_Block(pos.down()); }

void Mgr_Playboard::SpawnAllBlock() {
  for (int x = 0; x < static_cast<int>(BoardSize.x); ++x) {
    for (int y = 0; y < static_cast<int>(BoardSize.y); ++y) {
      engine::GameObject* made = engine::Instantiate(block, PosToVector3(x, y), {0, 0, 0}, tr->gameObject());
      Block* tile = made ? made->GetComponent<Block>() : nullptr;
      if (tile) {
        tile->Position({x, y});
        tile->BlockGenerate();
      }
      // Pushed even when no tile was made, so that the index in the column stays the row.
      List_Blocks[x].push_back(tile);
    }
    // Adds nine empty slots to the nine filled ones: rows 0 to 8 are visible, 9 to 17 are for
    // refill.
    List_Blocks[x].resize(List_Blocks[x].size() + static_cast<std::size_t>(BoardSize.y));
  }
}

// --- matching ---------------------------------------------------------------

void Mgr_Playboard::MatchBlocks(Pos pos) { StartCoroutine(match(pos)); }

engine::Routine Mgr_Playboard::match(Pos pos) {
  if (!CheckOverlapRemoveList(pos)) co_return;
  // Cells are read only after this wait, so the search sees the board as it stands at the end of
  // the frame, with earlier moves and pops included.
  co_await engine::WaitForEndOfFrame{};
  // From here to the end runs in one step, so between frames List_Remove is empty
  // and the checks against it see only the group being collected.
  List_Remove.emplace_back();
  CollectGroup(pos, List_Remove.back());
  // With a difficulty of 4, a group of 3 is dropped again and a group of 4 pops.
  if (static_cast<int>(List_Remove.back().size()) < Match_Difficulty) List_Remove.pop_back();
  else DestroyBlocks();
}

// Adds the start tile, then fills outward from each matching neighbour. In a 2x2 square started at
// its lower left, the step right goes on up and left and takes the other three tiles; the later
// step up finds its tile already held and returns, so each is listed once. The limit on u() keeps
// a fill begun in the visible rows out of the refill area.
void Mgr_Playboard::CollectGroup(Pos pos, Group& group) const {
  Block* tile = _Block(pos);
  if (!tile) return;
  const Block::ID id = tile->BlockID();
  group.push_back(tile);
  if (pos.l() >= 0 && CheckSameBlock(tile, _Block(pos.left()))) MatchBlockStep(pos.left(), id, Direction::LEFT, group);
  if (pos.r() < BOARD_X && CheckSameBlock(tile, _Block(pos.right())))
    MatchBlockStep(pos.right(), id, Direction::RIGHT, group);
  if (pos.u() < BOARD_Y && CheckSameBlock(tile, _Block(pos.up()))) MatchBlockStep(pos.up(), id, Direction::UP, group);
  if (pos.d() >= 0 && CheckSameBlock(tile, _Block(pos.down()))) MatchBlockStep(pos.down(), id, Direction::DOWN, group);
}

bool Mgr_Playboard::CheckSameBlock(const Block* cur, const Block* target) const {
  if (!cur || !target) return false;
  // Two tiles being removed share the REMOVING value, so without this test they would match each
  // other and could pop twice.
  if (cur->BlockID() == Block::ID::REMOVING || target->BlockID() == Block::ID::REMOVING) return false;
  return cur->BlockID() == target->BlockID();
}

bool Mgr_Playboard::CheckOverlapRemoveList(Pos pos) const {
  for (const Group& group : List_Remove)
    for (const auto& tile : group)
      if (tile && tile->Position() == pos) return false;
  return true;
}

bool Mgr_Playboard::Holds(const Group& group, const Block* tile) {
  for (const auto& t : group)
    if (t.get() == tile) return true;
  return false;
}

// Depth first; the last direction, down, loops in place instead of recursing.
void Mgr_Playboard::MatchBlockStep(Pos pos, Block::ID id, Direction dir, Group& group) const {
  while (true) {
    Block* here = _Block(pos);
    // In match the growing group is also in List_Remove, so either test ends the fill.
    // FindPoppableGroup collects into a local group, where Holds alone keeps the fill from
    // circling for ever.
    if (!CheckOverlapRemoveList(pos) || Holds(group, here)) return;
    group.push_back(here);
    auto kindIs = [&](Pos p) {
      Block* t = _Block(p);
      // Compares with the starting kind, which CheckSameBlock has already kept from being
      // REMOVING.
      return t && t->BlockID() == id;
    };
    // dir is the way the fill came in, so the cell it just left is not tried again: after a step
    // RIGHT, left is skipped.
    if (pos.l() >= 0 && dir != Direction::RIGHT && kindIs(pos.left()))
      MatchBlockStep(pos.left(), id, Direction::LEFT, group);
    if (pos.r() < BOARD_X && dir != Direction::LEFT && kindIs(pos.right()))
      MatchBlockStep(pos.right(), id, Direction::RIGHT, group);
    if (pos.u() < BOARD_Y && dir != Direction::DOWN && kindIs(pos.up()))
      MatchBlockStep(pos.up(), id, Direction::UP, group);
    if (pos.d() < 0 || dir == Direction::UP || !kindIs(pos.down())) return;
    pos = pos.down();
    dir = Direction::DOWN;
  }
}

void Mgr_Playboard::DestroyBlocks() {
  Mgr_BlockCount* tally = Mgr_BlockCount::instance();
  Mgr_ComboUI* combo = Mgr_ComboUI::instance();
  for (Group& group : List_Remove) {
    const int size = static_cast<int>(group.size());
    if (size < Match_Difficulty) continue;
    const Block::ID kind = group.front() ? group.front()->BlockID() : Block::ID::REMOVING;
    if (tally && tally->group) {
      const int count = tally->group->GetCount(kind);
      // The smallest group that pops counts 1 and each further tile 1 more: at a difficulty of 4
      // without bonus, 4 tiles add 1 and 6 tiles add 3. The skill bonus is added once per group.
      tally->group->SetCount(kind, count + size + 1 - Match_Difficulty + GlobalData::SkillTable::Game_BonusBlock());
    }
    for (const auto& tile : group)
      if (tile) tile->Dest();
    group.clear();
    // Goes through the setter, so each group plays its sound and restarts the combo animation.
    if (combo) combo->Combocount(combo->Combocount() + 1);
  }
  List_Remove.clear();
}

// --- gravity and refill -----------------------------------------------------

void Mgr_Playboard::BlockMove(Pos cur, Pos dest) {
  Block* a = _Block(cur);
  Block* b = _Block(dest);
  if (b) b->Position(cur);
  if (!a) return;
  a->Position(dest);
  // Both slots change along with the tiles' own positions. An empty destination makes this a plain
  // fall: the slot left behind becomes empty.
  List_Blocks[dest.x][dest.y] = a;
  List_Blocks[cur.x][cur.y] = b;
  // Only the destination is searched, as the arriving tile may complete a group there.
  MatchBlocks(dest);
}

// Counts the taken refill slots from row 9 up to the first gap. With rows 9 and 10 taken it gives
// 2, so the next tile goes to row 11.
int Mgr_Playboard::CheckEmptyPosY(int x) const {
  const Group& column = List_Blocks[x];
  int k = 0;
  while (BOARD_Y + k < static_cast<int>(column.size()) && column[BOARD_Y + k]) ++k;
  return k;
}

bool Mgr_Playboard::CreateBlock(Pos pos) {
  if (pos.x < 0 || pos.x >= static_cast<int>(List_Blocks.size())) return false;
  // Only pos.x matters; the row is worked out here. With rows 9 to 17 all taken it is 18, and the
  // column grows from 18 slots to 19.
  const int row = BOARD_Y + CheckEmptyPosY(pos.x);
  Group& column = List_Blocks[pos.x];
  // Every refill slot is taken when a tile being removed up there still holds
  // its slot while the column below empties: the column grows rather than lose
  // the replacement.
  if (row >= static_cast<int>(column.size())) column.resize(static_cast<std::size_t>(row) + 1);
  engine::GameObject* made = engine::Instantiate(block, PosToVector3(pos.x, row), {0, 0, 0}, tr->gameObject());
  Block* tile = made ? made->GetComponent<Block>() : nullptr;
  if (tile) {
    tile->Position({pos.x, row});
    tile->BlockGenerate();
  }
  column[row] = tile;
  return true;
}

void Mgr_Playboard::Shake() {
  if (Mgr_Audio* audio = Mgr_Audio::instance()) audio->Play(Mgr_Audio::ID_SE::GAME_SHAKE);
  // Walks whole columns, so tiles waiting in the refill area are shaken too.
  for (const Group& column : List_Blocks)
    for (const auto& tile : column)
      if (tile) tile->Shake();
}

// Scans column by column from the lower left and returns the first hit. It uses the same
// CollectGroup as match, with a throwaway list, so it applies the same rules and changes nothing
// on the board.
std::optional<Mgr_Playboard::Pos> Mgr_Playboard::FindPoppableGroup() const {
  for (int x = 0; x < BOARD_X; ++x) {
    for (int y = 0; y < BOARD_Y; ++y) {
      const Block* tile = _Block({x, y});
      if (!tile || tile->BlockID() == Block::ID::REMOVING) continue;
      Group group;
      CollectGroup({x, y}, group);
      if (static_cast<int>(group.size()) >= Match_Difficulty) return Pos{x, y};
    }
  }
  return std::nullopt;
}
