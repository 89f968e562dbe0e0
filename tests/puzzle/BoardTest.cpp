/*
 * Drives the real puzzle board through matching, falling, refilling, shaking and state changes,
 * then reads the result back from tiles and counters. Most tests build a PuzzleGame, write a known
 * board as text, trigger a pop with MatchBlocks and step frames, because removal, falling and
 * refilling are spread over several frames. Row 0 is the bottom, while the text lists the top row
 * first, so the last string is y = 0. Rows 0 to 8 are visible and rows from 9 up hold tiles
 * waiting to fall in.
 */
#include <gtest/gtest.h>

#include <map>
#include <unordered_set>

#include "data/GlobalData.h"
#include "puzzle/Mgr_ComboUI.h"
#include "puzzle/Mgr_Counter.h"
#include "puzzle/PuzzleGame.h"
#include "shell/Mgr_Popup.h"
#include "shell/Popup_Tutorial.h"

using testing_support::PuzzleGame;
using Pos = Block::Pos;
using STATE = Mgr_Playboard::STATE;

namespace {

// Lower case: the tiles the tap at `tap` pops. The background never puts two
// tiles of one kind side by side.
struct MatchCase {
  // Also becomes the test's name suffix through the lambda at the end of the instantiation, so it
  // must be unique and made of letters, digits or underscores.
  const char* name;
  std::vector<std::string> rows;
  Pos tap;
  // Expected as group size minus three: 4 tiles give 1, the L of 5 gives 2, the ring of 8 gives 5,
  // and a group of 3 gives 0 because it does not pop.
  int tally;  // blocks the pop adds to kind A
};

class MatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchTest, PopsExactlyTheConnectedGroupOfFourOrMore) {
  const MatchCase& c = GetParam();
  PuzzleGame game;
  game.SetBoard(c.rows);
  game.board().MatchBlocks(c.tap);
  // One frame is enough for the tally and combo to be booked, yet short enough that the popped
  // tiles still read as REMOVING.
  game.h().Frames(1);
  EXPECT_EQ(game.Removing(), PuzzleGame::Marked(c.rows));
  EXPECT_EQ(game.Tally(Block::ID::A), c.tally);
  EXPECT_EQ(game.Combo(), c.tally > 0 ? 1 : 0);
  EXPECT_TRUE(game.board().List_Remove.empty());
}

// The tap is {x, y} from the bottom left: {2, 2} in the L case is the third character of the
// seventh string, the corner arm's end. The ring encloses a C, which must stay, and the diagonal
// case has an upper-case A at (5, 1) touching the group only at a corner.
INSTANTIATE_TEST_SUITE_P(
    Groups, MatchTest,
    ::testing::Values(
        MatchCase{"ThreeStay",
                  {"BCDEBCD", "DEBCDEB", "BCDEBCD", "DEBCDEB", "BCDEBCD", "DEBCDEB", "BCDEBCD", "DEBCDEB", "BAAABCD"},
                  {2, 0},
                  0},
        MatchCase{"ExactlyFourAddOne",
                  {"BCDEBCD", "DEBCDEB", "BCDEBCD", "DEBCDEB", "BCDEBCD", "DEBCDEB", "BCDEBCD", "DEBaDEB", "BaaaBCD"},
                  {1, 0},
                  1},
        MatchCase{"LShapeWhole",
                  {"BCDEBCD", "DEBCDEB", "BCDEBCD", "DEBCDEB", "aCDEBCD", "aEBCDEB", "aaaEBCD", "DEBCDEB", "BCDEBCD"},
                  {2, 2},
                  2},
        MatchCase{"RingWholeAroundItsMiddle",
                  {"BCDEBCD", "DEBCDEB", "BCaaaCD", "DEaCaEB", "BCaaaCD", "DEBCDEB", "BCDEBCD", "DEBCDEB", "BCDEBCD"},
                  {3, 4},
                  5},
        MatchCase{"DiagonalNeighbourLeftOut",
                  {"BCDEBCD", "DEBCDEB", "BCDEBCD", "DEBCDEB", "BCDEBCD", "DEBCDEB", "BCDEBCD", "DEBCDAB", "BaaaaCD"},
                  {4, 0},
                  1}),
    [](const auto& info) { return info.param.name; });

TEST(BoardTest, AFreshBoardFillsSevenColumnsOfNineWithEmptyRefillAreasAndKeepsItsGroups) {
  PuzzleGame game;
  ASSERT_EQ(game.board().List_Blocks.size(), 7u);
  for (int x = 0; x < 7; ++x) {
    ASSERT_EQ(game.board().List_Blocks[x].size(), 18u);
    // The upper nine slots of the 18 start empty, so a tile exists exactly where y is below 9.
    for (int y = 0; y < 18; ++y) EXPECT_EQ(game.At(x, y) != nullptr, y < 9) << x << "," << y;
  }
  game.h().Frames(30);
  EXPECT_TRUE(game.Removing().empty());  // nothing pops until a tap or a landing
  EXPECT_EQ(game.At(3, 4)->transform()->position(), game.board().PosToVector3(3, 4));
  // Column 7, row 18 and column -1 each lie just outside the grid; the lookup must answer null
  // there instead of indexing the lists.
  EXPECT_EQ(game.board()._Block({7, 0}), nullptr);
  EXPECT_EQ(game.board()._Block({0, 18}), nullptr);
  EXPECT_EQ(game.board()._Block({-1, 0}), nullptr);
}

TEST(BoardTest, RefillRowsAreMadeThirtyUnitsUpAndPlacedDirectlyAboveTheBoard) {
  PuzzleGame game;
  const engine::Vec3 origin = game.board().transform()->position();
  // The board's origin is the centre of cell (3, 4), so row 8 is four row heights of 1.38 above it
  // and column 6 is three column widths of 1.53 to its right.
  EXPECT_FLOAT_EQ(game.board().PosToVector3(0, 8).y, origin.y + 1.38f * 4);
  EXPECT_FLOAT_EQ(game.board().PosToVector3(0, 9).y, origin.y + 1.38f * 5 + 30);
  EXPECT_FLOAT_EQ(game.board().PosToVector3(6, 0).x, origin.x + 1.53f * 3);
  ASSERT_TRUE(game.board().CreateBlock({2, 0}));
  Block* refill = game.At(2, 9);
  ASSERT_NE(refill, nullptr);
  // A refill tile sits 6.9 units above the origin, directly over row 8, without the 30 units that
  // PosToVector3 adds for the same cell.
  EXPECT_FLOAT_EQ(refill->transform()->position().y, origin.y + 1.38f * 5);
}

TEST(BoardTest, ARefillTileIsNeverCollectedThroughItsLowerNeighbour) {
  PuzzleGame game;
  game.SetBoard({"BaaaaCD", "DEBCDEB", "BCDEBCD", "DEBCDEB", "BCDEBCD", "DEBCDEB", "BCDEBCD", "DEBCDEB", "BCDEBCD"});
  game.board().CreateBlock({2, 0});
  Block* refill = game.At(2, 9);
  // Forcing the kind to A makes the refill tile a matching neighbour of (2, 8), so only its row
  // can keep it out of the group.
  refill->BlockGenerate(Block::ID::A);
  game.board().MatchBlocks({1, 8});
  game.h().Frames(1);
  EXPECT_EQ(game.Removing().size(), 4u);
  // Removing() looks at visible rows only and would miss row 9, so the tile's own kind is checked
  // as well.
  EXPECT_EQ(refill->BlockID(), Block::ID::A);
}

// Column 0 from the bottom: four A, then B C D E B; the pop leaves five tiles that
// each fall four rows.
TEST(BoardTest, TilesAboveAPopFallByTheCellsEmptiedBelowThem) {
  PuzzleGame game;
  game.SetBoard({"BCDEBCD", "DEBCDEB", "BCDEBCD", "DEBCDEB", "BCDEBCD", "aEBCDEB", "aCDEBCD", "aEBCDEB", "aCDEBCD"});
  std::map<int, engine::Ref<Block>> above;
  // Keeps hold of the tiles themselves, keyed by their old row, so the test can tell a tile that
  // moved from a new one of the same kind. The tile from row 8 must end in row 4.
  for (int y = 4; y < 9; ++y) above[y] = game.At(0, y);
  game.board().MatchBlocks({0, 0});
  game.h().Frames(1);
  while (!game.Removing().empty()) game.h().Frames(1);
  game.h().Frames(1);  // the fall: whatever lands pops later, in place
  for (const auto& [row, tile] : above) {
    ASSERT_TRUE(tile) << row;
    EXPECT_EQ(tile->Position(), (Pos{0, row - 4})) << row;
    EXPECT_EQ(game.At(0, row - 4), tile.get()) << row;
  }
  for (int y = 5; y < 9; ++y) EXPECT_NE(game.At(0, y), nullptr) << "a replacement falls into row " << y;
  // All four replacements have dropped into rows 5 to 8, so the lowest refill slot is empty again.
  EXPECT_EQ(game.At(0, 9), nullptr);
}

// The C above the popped A column lands beside three C tiles: a second group
// pops and the combo counts two.
TEST(BoardTest, ALandingThatCompletesAGroupPopsItAndRaisesTheCombo) {
  PuzzleGame game;
  // The three waiting C tiles are at (1, 0), (2, 0) and (1, 1). With the C from row 4 landing at
  // (0, 0) they make a group of four.
  game.SetBoard({"BCDEBCD", "DEBCDEB", "BCDEBCD", "DEBCDEB", "CDBCDEB", "aCDEBCD", "aEBCDEB", "aCDEBCD", "aCCEBCD"});
  engine::Ref<Block> falling = game.At(0, 4);
  game.board().MatchBlocks({0, 0});
  game.h().Frames(1);
  EXPECT_EQ(game.Combo(), 1);
  game.Settle();
  EXPECT_FALSE(falling);  // landed in row 0 beside C C C and popped with them
  // Lower bounds, since the test does not choose the replacements' kinds and they may complete
  // further groups.
  EXPECT_GE(game.Combo(), 2);
  EXPECT_GE(game.Tally(Block::ID::C), 1);
}

// A tile being removed up in row 9 holds its slot while the nine tiles below
// go: the replacements need ten slots above the board, one more than it has.
TEST(BoardTest, AFullRefillAreaGrowsTheColumnAndLosesNoReplacement) {
  PuzzleGame game;
  game.board().CreateBlock({3, 0});
  std::vector<engine::Ref<Block>> removed;
  for (int y = 0; y <= 9; ++y) removed.push_back(game.At(3, y));
  // Removes the tiles directly, without a match, so all ten slots of the column empty together
  // whatever their kinds.
  for (auto& tile : removed) tile->Dest();
  game.Settle();
  for (auto& tile : removed) EXPECT_FALSE(tile);
  int tiles = 0;
  for (const auto& cell : game.board().List_Blocks[3]) tiles += cell ? 1 : 0;
  // Ten tiles in total, all in rows 0 to 9, means that none was lost, none was made twice and none
  // is stranded in a higher slot.
  EXPECT_EQ(tiles, 10);
  EXPECT_GT(game.board().List_Blocks[3].size(), 18u);
  for (int y = 0; y <= 9; ++y) EXPECT_NE(game.At(3, y), nullptr) << y;
}

TEST(BoardTest, AShakeDuringPauseChangesTheKindsOnlyOncePlayResumes) {
  PuzzleGame game;
  game.Play();
  std::vector<Block::ID> before;
  // Snapshots the visible kinds column by column. It dereferences each cell, so it may run only
  // while the board is full, which holds here because nothing is tapped.
  auto kinds = [&] {
    std::vector<Block::ID> k;
    for (int x = 0; x < 7; ++x)
      for (int y = 0; y < 9; ++y) k.push_back(game.At(x, y)->BlockID());
    return k;
  };
  before = kinds();
  game.board().currentState(STATE::PAUSE);
  game.board().CreateBlock({6, 0});  // made in the pause, it holds still too
  Block* late = game.At(6, 9);
  const Block::ID lateKind = late->BlockID();
  game.board().Shake();
  game.h().Seconds(2);
  EXPECT_EQ(kinds(), before);
  // Speed zero shows that a tile created during the pause takes over the halted state, though it
  // was not there when the pause began.
  EXPECT_EQ(late->anim->speed(), 0.f);
  EXPECT_EQ(late->BlockID(), lateKind);
  game.board().currentState(STATE::PLAY);
  game.h().Seconds(1);
  EXPECT_NE(kinds(), before);
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 9; ++y) EXPECT_TRUE(game.At(x, y)->anim->IsName("Rest")) << x << "," << y;
}

TEST(BoardTest, AFirstGameTeachesThePuzzleBeforeTheCountdown) {
  // Uses the harness directly because PuzzleGame marks the tutorial as seen before it loads the
  // scene.
  testing_support::Harness h{testing_support::Harness::GameAssets()};
  h.LoadScene("MainGame");
  h.Frames(1);
  Popup_Tutorial* tutorial = Mgr_Popup::instance()->tutorial.get();
  ASSERT_NE(tutorial, nullptr);
  auto counting = [] { return Mgr_Counter::instance()->dic_root[Mgr_Counter::BLACKPANEL]->activeSelf(); };
  EXPECT_EQ(tutorial->page(), Popup_Tutorial::TUTORIAL_STEP::GAME_00);
  // Longer than the whole countdown, which ends within 5 s, so a countdown running behind the
  // tutorial would show up here.
  h.Seconds(6);
  EXPECT_FALSE(counting());
  EXPECT_EQ(Mgr_Playboard::instance->currentState(), STATE::READY);
  // Four taps turn the pages and the fifth closes the tutorial, which is what starts the
  // countdown.
  for (int page = 0; page < 5; ++page) ASSERT_TRUE(h.Tap("__Mgr_Popup/Popup_Tutorial/5_Button")) << page;
  EXPECT_FALSE(tutorial->isShown());
  EXPECT_TRUE(GlobalData::UserData::View_Tutorial_Game());
  EXPECT_TRUE(counting());
  h.Seconds(5);
  EXPECT_EQ(Mgr_Playboard::instance->currentState(), STATE::PLAY);
}

TEST(BoardTest, EveryStateAssignmentIsAnnouncedEvenWhenUnchanged) {
  PuzzleGame game;
  std::vector<STATE> seen;
  // Subscribed after the scene has started, so the list holds just the two assignments below.
  auto sub = game.board().OnChangeState.Subscribe([&](STATE s) { seen.push_back(s); });
  game.board().currentState(STATE::PLAY);
  game.board().currentState(STATE::PLAY);
  EXPECT_EQ(seen, (std::vector<STATE>{STATE::PLAY, STATE::PLAY}));
}

TEST(PosTest, EqualityAndHashFollowTheCoordinates) {
  EXPECT_EQ(Pos(3, 4), Pos(3, 4));
  EXPECT_NE(Pos(3, 4), Pos(4, 3));
  EXPECT_TRUE(Pos(3, 4).Equals(Pos(3, 4)));
  EXPECT_FALSE(Pos(3, 4).Equals(std::string("3,4")));
  struct Hash {
    Pos pos;
    // Exact signed 32-bit results, negative ones included; a change to the hash formula fails here
    // even if it still spreads cells well.
    std::int32_t value;
  } hashes[] = {{{3, 4}, 717073301}, {{4, 3}, -804060995}, {{0, 0}, 985508886}, {{6, 17}, 448637725}};
  for (const auto& h : hashes) EXPECT_EQ(h.pos.GetHashCode(), h.value) << h.pos.x << "," << h.pos.y;
  // The repeated {3, 4} collapses into one entry, which takes both the std::hash support and
  // equality to agree.
  std::unordered_set<Pos> cells = {{3, 4}, {4, 3}, {3, 4}};
  EXPECT_EQ(cells.size(), 2u);
  EXPECT_EQ(Pos(2, 5).right(), Pos(3, 5));
  EXPECT_EQ(Pos(2, 5).down(), Pos(2, 4));
  EXPECT_TRUE(Pos(2, 0).isBottom());
  EXPECT_TRUE(Pos(2, 8).isTop());
  // Refill rows count as top too: isTop holds from row 8 upwards, not only at row 8.
  EXPECT_TRUE(Pos(2, 12).isTop());
  EXPECT_FALSE(Pos(2, 7).isTop());
}

}  // namespace
