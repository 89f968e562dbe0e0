#include <array>

#include "engine/scenario/FingerInput.h"
#include "engine/scenario/ScenarioDriver.h"
#include "engine/ui/EventSystem.h"
#include "platform/SignInService.h"
#include "puzzle/Mgr_Playboard.h"
#include "shell/Mgr_Popup.h"

// Scenario commands that look into the game's own services (docs/scenarios.md).
namespace {

using engine::ScenarioContext;
using engine::ScenarioDriver;
using namespace engine::scenario;

void ExpectSigninCalls(ScenarioContext& ctx, const ScenarioDriver::Args& a) {
  NeedArgs(a, 2, "expect signin-calls OP N");
  std::string calls = std::to_string(SignInService::Instance().authenticateCalls());
  if (!Compare(calls, a[0], a[1])) ctx.Fail("the sign-in service was asked " + calls + " times");
}

void ExpectPopupStack(ScenarioContext& ctx, const ScenarioDriver::Args& a) {
  NeedArgs(a, 2, "expect popup-stack OP N");
  Mgr_Popup* popup = Mgr_Popup::instance();
  if (!popup) {
    ctx.Fail("the popup layer is not available");
    return;
  }
  std::string stack = std::to_string(popup->PopupStack());
  if (!Compare(stack, a[0], a[1])) ctx.Fail("the popup stack is " + stack);
}

Mgr_Playboard& Board() {
  Mgr_Playboard* board = Mgr_Playboard::instance.get();
  if (!board) throw engine::ScenarioError("this scene has no puzzle board");
  return *board;
}

// Taps a tile of some group that would pop, through the real raycast, as a player
// would (a covered board takes no tap); with no such group it taps nothing.
void TapGroup(ScenarioContext& ctx, const ScenarioDriver::Args& a) {
  if (a.size() > 2) throw engine::ScenarioError("usage: tap-group [TIMES [SECONDS]]");
  const int times = a.empty() ? 1 : ToInt(a[0]);
  const double every = a.size() > 1 ? ToSeconds(a[1]) : 0;
  if (times < 0 || every < 0) throw engine::ScenarioError("tap-group takes no negative count or time");
  engine::FingerInput finger(ctx.backend(), [&ctx](int frames) { ctx.RunFrames(frames); });
  for (int i = 0; i < times && !ctx.quitByItself(); ++i) {
    Mgr_Playboard& board = Board();
    if (auto pos = board.FindPoppableGroup())
      if (auto centre = engine::EventSystem::ScreenCenterOf(*board._Block(*pos)->gameObject())) finger.Tap(*centre);
    ctx.RunSeconds(every);
  }
}

void ExpectPuzzleState(ScenarioContext& ctx, const ScenarioDriver::Args& a) {
  NeedArgs(a, 1, "expect puzzle-state READY|READY_PAUSE|PLAY|PAUSE|OVER");
  static const std::array<const char*, 5> names = {"READY", "READY_PAUSE", "PLAY", "PAUSE", "OVER"};
  const std::string actual = names[static_cast<int>(Board().currentState())];
  if (actual != a[0]) ctx.Fail("the puzzle is in " + actual);
}

const bool registered = [] {
  ScenarioDriver::RegisterCommand("expect signin-calls", "expect signin-calls OP N", ExpectSigninCalls);
  ScenarioDriver::RegisterCommand("expect popup-stack", "expect popup-stack OP N", ExpectPopupStack);
  ScenarioDriver::RegisterCommand("tap-group", "tap-group [TIMES [SECONDS]]", TapGroup);
  ScenarioDriver::RegisterCommand("expect puzzle-state", "expect puzzle-state READY|READY_PAUSE|PLAY|PAUSE|OVER",
                                  ExpectPuzzleState);
  return true;
}();

}  // namespace
