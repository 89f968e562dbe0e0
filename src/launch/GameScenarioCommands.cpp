#include "engine/scenario/ScenarioDriver.h"
#include "platform/SignInService.h"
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

const bool registered = [] {
  ScenarioDriver::RegisterCommand("expect signin-calls", "expect signin-calls OP N", ExpectSigninCalls);
  ScenarioDriver::RegisterCommand("expect popup-stack", "expect popup-stack OP N", ExpectPopupStack);
  return true;
}();

}  // namespace
