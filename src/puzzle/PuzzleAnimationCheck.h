#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"

// What the puzzle's code relies on in its animations, for `--check-assets` and
// the tests: each tile set has the triggers, states and events the tiles use, and
// a removal that can be neither left nor restarted; the combo animation outlasts
// a removal by enough that a cascade still extends its combo, so a combo of 0
// means the board has settled.
class PuzzleAnimationCheck {
 public:
  static constexpr const char* ComboController = "Game/000_UI/001_Animations/Combo";
  static constexpr const char* RemoveState = "Remove";
  static constexpr const char* ComboState = "Combo";

  // Seconds from the start of the removal to its "Remove" event.
  static std::optional<float> RemoveTime(const engine::AnimatorController& set);
  // Seconds from the start of the combo animation to its ComboReset event.
  static std::optional<float> ComboWindow(const engine::AnimatorController& combo);
  // The longest removal plus two of the longest frames the engine runs: the
  // cascade's removal comes at the end of the frame after the one that ended the
  // removal, and restarts the combo in the frame after that.
  static float ShortestComboWindow(float removeTime);

  // One message per problem, each naming the file.
  static std::vector<std::string> CheckTileSet(const engine::AnimatorController& set);
  static std::vector<std::string> CheckAll();
};
