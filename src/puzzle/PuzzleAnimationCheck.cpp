/*
 * Inspects loaded animator controllers and collects a readable message for each broken expectation
 * instead of stopping at the first. CheckAll loads every tile set, passes it to CheckTileSet and
 * remembers the longest removal, then measures the combo animation against that time. The small
 * lookup helpers search layer 0 only and report absence as null, false or nullopt, so the checks
 * can turn it into a message. The registration at the end hands CheckAll's messages to the
 * engine's asset checks.
 */
#include "puzzle/PuzzleAnimationCheck.h"

#include <algorithm>
#include <array>

#include "engine/core/Time.h"
#include "engine/io/AssetChecks.h"
#include "engine/io/AssetError.h"
#include "engine/io/Resources.h"
#include "puzzle/Block.h"

namespace {

using engine::AnimatorController;
using Controller = AnimatorController;

// Indexed by block kind, and the same number is compared with NEXT_ID, so the order matters: kind
// 2 is "Normal_C".
constexpr std::array<const char*, Block::KindCount> kNormal = {"Normal_A", "Normal_B", "Normal_C", "Normal_D",
                                                               "Normal_E"};

// The pointer leads into the controller's own data, so it is good only as long as the controller
// lives.
const Controller::State* StateNamed(const Controller& c, const std::string& name) {
  int index = c.StateIndex(0, name);
  return index < 0 ? nullptr : &c.layers()[0].states[index];
}

// Gives the time of the first matching event in the clip's list. A null argument matches any event
// argument; a missing state, clip or event gives nullopt.
std::optional<float> EventTime(const Controller& c, const char* state, const char* function, const char* argument) {
  const Controller::State* s = StateNamed(c, state);
  if (!s || !s->clip) return std::nullopt;
  for (const auto& e : s->clip->events())
    if (e.function == function && (!argument || e.argument == argument)) return e.time;
  return std::nullopt;
}

// A parameter of the right name but another type counts as missing.
bool HasParameter(const Controller& c, const char* name, Controller::ParameterType type) {
  int index = c.ParameterIndex(name);
  return index >= 0 && c.parameters()[index].type == type;
}

// A negative index means the condition names no parameter, and it must be ruled out before the
// index is used.
bool ConditionOn(const Controller& c, const Controller::Condition& cond, const char* parameter) {
  return cond.parameter >= 0 && c.parameters()[cond.parameter].name == parameter;
}

// The shake leads to Normal_X once NEXT_ID names kind X.
bool ShakeLeadsTo(const Controller& c, int kind) {
  const Controller::State* shake = StateNamed(c, "Shake");
  const int target = c.StateIndex(0, kNormal[kind]);
  if (!shake || target < 0) return false;
  // One matching transition is enough. For kind 2 it must go to "Normal_C" and hold an Equals test
  // of NEXT_ID against 2; its other conditions are not examined.
  for (const auto& t : shake->transitions) {
    if (t.to != target) continue;
    for (const auto& cond : t.conditions)
      if (cond.test == Controller::Test::Equals && ConditionOn(c, cond, "NEXT_ID") && cond.threshold == kind)
        return true;
  }
  return false;
}

void CheckRemoval(const Controller& c, std::vector<std::string>& out) {
  const std::string& file = c.file();
  const int remove = c.StateIndex(0, PuzzleAnimationCheck::RemoveState);
  if (remove < 0) {
    // The checks below need the state's index, so a missing state is the only message given for
    // the removal.
    out.push_back(file + ": no state \"Remove\"");
    return;
  }
  const Controller::State& s = c.layers()[0].states[remove];
  if (s.loop) out.push_back(file + ": the removal loops, so it would hand its cell back again");
  if (!s.transitions.empty()) out.push_back(file + ": the removal has a way out, so it could be interrupted");
  bool entered = false;
  // Entries from any state are the only ones looked at: at least one must lead to the removal, and
  // none of those may re-enter it while it is current.
  for (const auto& t : c.layers()[0].anyState) {
    if (t.to != remove) continue;
    entered = true;
    if (t.canTransitionToSelf) out.push_back(file + ": a second \"Remove\" trigger would restart the removal");
  }
  if (!entered) out.push_back(file + ": no any-state transition leads to the removal");
  auto eff = EventTime(c, PuzzleAnimationCheck::RemoveState, "AnimCallback", "Eff");
  auto gone = PuzzleAnimationCheck::RemoveTime(c);
  if (!eff) out.push_back(file + ": the removal sends no AnimCallback \"Eff\"");
  if (!gone) out.push_back(file + ": the removal sends no AnimCallback \"Remove\"");
  // Equal times pass: "Eff" at 0.3 s with "Remove" at 0.3 s or 0.5 s is accepted, "Eff" at 0.6 s
  // with "Remove" at 0.5 s is not.
  if (eff && gone && *eff > *gone) out.push_back(file + ": the removal sends \"Remove\" before \"Eff\"");
}

}  // namespace

std::optional<float> PuzzleAnimationCheck::RemoveTime(const AnimatorController& set) {
  return EventTime(set, RemoveState, "AnimCallback", "Remove");
}

std::optional<float> PuzzleAnimationCheck::ComboWindow(const AnimatorController& combo) {
  return EventTime(combo, ComboState, "ComboReset", nullptr);
}

// If kMaxDelta were 0.1 s, a removal of 0.5 s would need a window of at least 0.7 s.
float PuzzleAnimationCheck::ShortestComboWindow(float removeTime) {
  return removeTime + 2 * static_cast<float>(engine::Time::kMaxDelta);
}

std::vector<std::string> PuzzleAnimationCheck::CheckTileSet(const AnimatorController& set) {
  std::vector<std::string> out;
  const std::string& file = set.file();
  // Returns at once because the checks below read layers()[0].
  if (set.layers().empty()) return {file + ": no layer"};
  for (const char* trigger : {"Idle", "Shake", "Remove"})
    if (!HasParameter(set, trigger, Controller::ParameterType::Trigger))
      out.push_back(file + ": no trigger \"" + trigger + "\"");
  if (!HasParameter(set, "NEXT_ID", Controller::ParameterType::Int)) out.push_back(file + ": no int \"NEXT_ID\"");
  const Controller::Layer& layer = set.layers()[0];
  const std::string& rest = layer.states[layer.defaultState].name;
  // A tile re-takes its kind in every frame a Normal_ state is current.
  if (std::find(kNormal.begin(), kNormal.end(), rest) != kNormal.end())
    out.push_back(file + ": the default state \"" + rest + "\" would re-take its kind every frame");
  for (int kind = 0; kind < Block::KindCount; ++kind)
    if (!ShakeLeadsTo(set, kind))
      out.push_back(file + ": the shake does not lead to \"" + kNormal[kind] + "\" for NEXT_ID " +
                    std::to_string(kind));
  CheckRemoval(set, out);
  return out;
}

// Errors are caught per file, so one unreadable set is reported and the remaining sets and the
// combo are still checked.
std::vector<std::string> PuzzleAnimationCheck::CheckAll() {
  std::vector<std::string> out;
  float longestRemoval = 0;
  for (const char* path : Block::AnimationSets) {
    try {
      auto set = engine::Resources::Load<AnimatorController>(path);
      if (!set) {
        out.push_back(std::string("no tile animation set at \"") + path + "\"");
        continue;
      }
      for (auto& p : CheckTileSet(*set)) out.push_back(std::move(p));
      // A set without a "Remove" event counts as 0 here; CheckRemoval has already reported it.
      longestRemoval = std::max(longestRemoval, RemoveTime(*set).value_or(0.f));
    } catch (const engine::AssetError& e) {
      out.push_back(e.what());
    }
  }
  try {
    auto combo = engine::Resources::Load<AnimatorController>(ComboController);
    auto window = combo ? ComboWindow(*combo) : std::nullopt;
    // A combo controller that did not load, a missing state and a missing event all end in this
    // one message.
    if (!window) {
      out.push_back(std::string(ComboController) + ": the combo animation never calls ComboReset");
    } else if (*window < ShortestComboWindow(longestRemoval)) {
      out.push_back(combo->file() + ": the combo window of " + std::to_string(*window) +
                    " s is too short for a cascade after a removal of " + std::to_string(longestRemoval) +
                    " s (at least " + std::to_string(ShortestComboWindow(longestRemoval)) + " s)");
    }
  } catch (const engine::AssetError& e) {
    out.push_back(e.what());
  }
  return out;
}

namespace {
ENGINE_REGISTER_ASSET_CHECK(PuzzleAnimations, [](std::vector<std::string>& problems) {
  for (auto& p : PuzzleAnimationCheck::CheckAll()) problems.push_back(std::move(p));
});
}  // namespace
