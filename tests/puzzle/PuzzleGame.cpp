/*
 * Sets up and drives the puzzle scene for tests. The constructor prepares assets and saved data
 * before loading the scene, since the scene reads them as it starts; the other methods step frames
 * until a condition holds, or convert between text boards and cells.
 */
#include "puzzle/PuzzleGame.h"

#include <cctype>

#include "data/GlobalData.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/PointerEventData.h"
#include "puzzle/BlockCountUIGroup.h"
#include "puzzle/Mgr_BlockCount.h"
#include "puzzle/Mgr_ComboUI.h"

namespace testing_support {

namespace {
// The given folder goes first, ahead of the shipped assets, so that its sheets take their place.
std::vector<std::string> Roots(const std::string& sheets) {
  std::vector<std::string> roots;
  if (!sheets.empty()) roots.push_back(sheets);
  for (auto& r : Harness::GameAssets()) roots.push_back(r);
  return roots;
}
}  // namespace

PuzzleGame::PuzzleGame(const std::string& sheets, const std::vector<std::string>& owned) : roots_(Roots(sheets)) {
  harness_ = std::make_unique<Harness>(roots_);
  // Tables kept from an earlier game would hide this game's sheets.
  GlobalData::ForgetTables();
  GlobalData::UserData::View_Tutorial_Game(true);
  for (const auto& skill : owned) engine::PlayerPrefs::SetInt(skill, 1);
  harness_->LoadScene("MainGame");
  harness_->Frames(1);
}

// The scene goes first, then the tables, so the next test inherits neither.
PuzzleGame::~PuzzleGame() {
  harness_.reset();
  GlobalData::ForgetTables();
}

void PuzzleGame::SetBoard(const std::vector<std::string>& rows) {
  for (int r = 0; r < Mgr_Playboard::BOARD_Y; ++r)
    for (int x = 0; x < Mgr_Playboard::BOARD_X; ++x) {
      const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(rows.at(r).at(x))));
      // Text row 0 becomes y = 8, and 'C' - 'A' = 2 gives the third kind. Every visible cell must
      // hold a tile.
      At(x, Mgr_Playboard::BOARD_Y - 1 - r)->BlockGenerate(static_cast<Block::ID>(c - 'A'));
    }
}

std::set<std::pair<int, int>> PuzzleGame::Marked(const std::vector<std::string>& rows) {
  std::set<std::pair<int, int>> cells;
  for (int r = 0; r < Mgr_Playboard::BOARD_Y; ++r)
    for (int x = 0; x < Mgr_Playboard::BOARD_X; ++x)
      if (std::islower(static_cast<unsigned char>(rows.at(r).at(x)))) cells.insert({x, Mgr_Playboard::BOARD_Y - 1 - r});
  return cells;
}

std::set<std::pair<int, int>> PuzzleGame::Removing() {
  std::set<std::pair<int, int>> cells;
  for (int x = 0; x < Mgr_Playboard::BOARD_X; ++x)
    for (int y = 0; y < Mgr_Playboard::BOARD_Y; ++y)
      if (Block* b = At(x, y); b && b->BlockID() == Block::ID::REMOVING) cells.insert({x, y});
  return cells;
}

void PuzzleGame::Play() {
  // Stops after 600 frames, or 10 s, so a stuck countdown cannot hang the test.
  for (int i = 0; i < 600 && board().currentState() == Mgr_Playboard::STATE::READY; ++i) harness_->Frames(1);
}

void PuzzleGame::Press(int x, int y) {
  engine::PointerEventData data;
  static_cast<engine::IPointerDownHandler*>(At(x, y))->OnPointerDown(data);
}

// A landing pops at the end of the frame after the fall, so the board has
// settled once nothing has been removed for a few frames.
void PuzzleGame::Settle() {
  // Any removal resets the quiet count; 1200 frames is the upper limit.
  for (int quiet = 0, i = 0; quiet < 3 && i < 1200; ++i) {
    harness_->Frames(1);
    quiet = Removing().empty() ? quiet + 1 : 0;
  }
}

int PuzzleGame::Tally(Block::ID kind) { return Mgr_BlockCount::instance()->group->GetCount(kind); }

int PuzzleGame::Combo() { return Mgr_ComboUI::instance()->Combocount(); }

}  // namespace testing_support
