#pragma once
#include <set>
#include <string>
#include <vector>

#include "puzzle/Block.h"
#include "puzzle/Mgr_Playboard.h"
#include "support/Harness.h"

namespace testing_support {

// The real puzzle scene, headless, past the board's first frame, with the game
// tutorial already seen. Boards are written as text: nine rows of seven kinds
// A..E, the top row first; a lower-case letter is a tile of that kind that the
// test expects to pop.
class PuzzleGame {
 public:
  using Pos = Block::Pos;

  // The small skill sheet of the puzzle tests: 20 s more time, coins x 1.5 in
  // the puzzle, 2 bonus blocks a group, income x 2, each from its first tier.
  static constexpr const char* SkillFixture = TOWERPOP_TEST_FIXTURES "/puzzle";

  // `sheets` is a folder whose sheets stand in for the shipped ones, `owned`
  // the skills the record holds before the scene loads; the tables are built
  // afresh either way.
  explicit PuzzleGame(const std::string& sheets = "", const std::vector<std::string>& owned = {});
  ~PuzzleGame();
  PuzzleGame(const PuzzleGame&) = delete;
  PuzzleGame& operator=(const PuzzleGame&) = delete;

  Harness& h() { return *harness_; }
  Mgr_Playboard& board() { return *Mgr_Playboard::instance; }
  Block* At(int x, int y) { return board()._Block({x, y}); }

  void SetBoard(const std::vector<std::string>& rows);
  // The cells written in lower case.
  static std::set<std::pair<int, int>> Marked(const std::vector<std::string>& rows);
  // The visible cells whose tile is being removed.
  std::set<std::pair<int, int>> Removing();

  // Runs the countdown to its end.
  void Play();
  // A press on the tile through the collider's handler.
  void Press(int x, int y);
  // Frames until no tile is being removed and every cascade has played out.
  void Settle();
  int Tally(Block::ID kind);
  int Combo();

 private:
  std::vector<std::string> roots_;
  std::unique_ptr<Harness> harness_;
};

}  // namespace testing_support
