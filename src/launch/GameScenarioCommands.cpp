/*
 * Registers scenario commands that check or drive the popups, the back key, the puzzle board, the
 * visitor, and the sign-in and video services. The expect handlers check their arguments, read the
 * live state and compare it with what the script wants. Wrong usage or an object that is not there
 * throws, while a plain mismatch goes to ctx.Fail. The tap-group command queues its work on the
 * context, one round at a time.
 */
#include <array>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/scenario/FingerInput.h"
#include "engine/scenario/ScenarioDriver.h"
#include "engine/scenario/ScenarioUsageError.h"
#include "engine/ui/EventSystem.h"
#include "platform/RewardedVideoService.h"
#include "platform/SignInService.h"
#include "puzzle/Mgr_Playboard.h"
#include "shell/Mgr_BackButton.h"
#include "shell/Mgr_Popup.h"
#include "tower/NPC_Ad.h"

// Scenario commands that look into the game's own services (docs/scenarios.md).
namespace {

using engine::ScenarioContext;
using engine::ScenarioDriver;
using engine::ScenarioError;
using engine::ScenarioUsageError;
using namespace engine::scenario;
using Step = Popup_Tutorial::TUTORIAL_STEP;

// A name's position must equal its step's value, because StepNamed casts the index to a Step and
// ExpectTutorialPage casts back: BUILD_00 is at index 5. A new step needs its name at the same
// place, since too short a list still compiles and leaves null pointers at the end.
const std::array<const char*, Popup_Tutorial::kStepCount> kStepNames{
    "MAIN_00",  "MAIN_01", "MAIN_02", "MAIN_03", "MAIN_04", "BUILD_00", "BUILD_01",
    "BUILD_02", "GAME_00", "GAME_01", "GAME_02", "GAME_03", "GAME_04",  "BUILD_COMPLETE"};

Step StepNamed(const std::string& word) {
  for (std::size_t i = 0; i < kStepNames.size(); ++i)
    if (word == kStepNames[i]) return static_cast<Step>(i);
  throw ScenarioError("no tutorial page \"" + word + "\" (MAIN_00 ... MAIN_04, BUILD_00 ... BUILD_02, " +
                      "GAME_00 ... GAME_04, BUILD_COMPLETE)");
}

// Throws when there is no layer, so callers can use the result without a check of their own.
Mgr_Popup& PopupLayer() {
  Mgr_Popup* popup = Mgr_Popup::instance();
  if (!popup) throw ScenarioError("the popup layer is not available");
  return *popup;
}

// Gives the popup behind a reference, or throws with `name` in the message so the script's writer
// learns which one is absent.
template <class T>
T& Shared(const engine::Ref<T>& popup, const char* name) {
  if (!popup) throw ScenarioError(std::string("the popup layer has no ") + name);
  return *popup;
}

void ExpectSigninCalls(ScenarioContext& ctx, const ScenarioDriver::Args& a) {
  NeedArgs(a, 2);
  std::string calls = std::to_string(SignInService::Instance().authenticateCalls());
  // Here a[0] is the operator and a[1] the number. The count is turned into text once, for both
  // the comparison and the message.
  if (!Compare(calls, a[0], a[1])) ctx.Fail("the sign-in service was asked " + calls + " times");
}

void ExpectPopupStack(ScenarioContext& ctx, const ScenarioDriver::Args& a) {
  NeedArgs(a, 2);
  std::string stack = std::to_string(PopupLayer().PopupStack());
  if (!Compare(stack, a[0], a[1])) ctx.Fail("the popup stack is " + stack);
}

void ExpectBackDepth(ScenarioContext& ctx, const ScenarioDriver::Args& a) {
  NeedArgs(a, 2);
  Mgr_BackButton* back = Mgr_BackButton::instance();
  if (!back) throw ScenarioError("the back key's manager is not available");
  std::string depth = std::to_string(back->depth);
  if (!Compare(depth, a[0], a[1])) ctx.Fail("the back key's depth is " + depth);
}

// A shared popup shows while any part of it is visible (they hide their children to close).
void ExpectPopup(ScenarioContext& ctx, const ScenarioDriver::Args& a) {
  NeedArgs(a, 2);
  bool wanted = ToBool(a[1]);
  Mgr_Popup& layer = PopupLayer();
  for (int i = 0; i < layer.gameObject()->childCount(); ++i) {
    engine::GameObject* copy = layer.gameObject()->child(i);
    // The first child with the name decides the result. Leaving the loop means that no child has
    // it, which is an error in the script and not a failed expectation.
    if (copy->name() != a[0]) continue;
    bool shows = false;
    // Looks at the direct children's own flags, so one active child among several is enough. The
    // copy's own flag plays no part.
    for (int k = 0; k < copy->childCount(); ++k) shows = shows || copy->child(k)->activeSelf();
    if (shows != wanted) ctx.Fail(a[0] + (shows ? " shows" : " does not show"));
    return;
  }
  std::string names;
  for (const auto& shared : Mgr_Popup::SharedPopups()) names += " " + shared.component;
  throw ScenarioError("the popup layer has no popup \"" + a[0] + "\" (it has:" + names + ")");
}

void ExpectTutorialPage(ScenarioContext& ctx, const ScenarioDriver::Args& a) {
  NeedArgs(a, 1);
  // Stays empty for "none", so one comparison of optionals covers every case: two empty ones
  // match, an empty one never matches a page, and two pages match when their steps do.
  std::optional<Step> wanted;
  if (a[0] != "none") wanted = StepNamed(a[0]);
  std::optional<Step> page = Shared(PopupLayer().tutorial, "tutorial popup").page();
  if (page != wanted)
    ctx.Fail(std::string("the tutorial page is ") + (page ? kStepNames[static_cast<int>(*page)] : "none"));
}

// Opens a shared popup as the game would, without actions, so scripts can try the
// back key and the buttons on it.
void OpenPopup(ScenarioContext&, const ScenarioDriver::Args& a) {
  if (a.empty()) throw ScenarioUsageError();
  Mgr_Popup& layer = PopupLayer();
  // Each form must match in its word, its argument count and its keyword. Anything else, such as
  // yesno without a message, ends in the usage error at the bottom.
  if (a[0] == "yesno" && a.size() == 3 && (a[1] == "ALL" || a[1] == "YES_ONLY")) {
    auto type = a[1] == "ALL" ? Popup_Yesno::POPUPTYPE::ALL : Popup_Yesno::POPUPTYPE::YES_ONLY;
    Shared(layer.yesno, "yes/no dialog").OpenYesNo(type, a[2]);
  } else if (a[0] == "tutorial" && a.size() == 2) {
    Shared(layer.tutorial, "tutorial popup").Tutorial(StepNamed(a[1]));
  } else if (a[0] == "notice" && a.size() == 4 && (a[1] == "BIG" || a[1] == "SMALL")) {
    auto sprite = engine::Resources::Load<engine::Sprite>(a[3]);
    // Checked before the popup is touched, so a wrong sprite name opens nothing.
    if (!sprite) throw ScenarioError("no sprite \"" + a[3] + "\"");
    auto type = a[1] == "BIG" ? Popup_Tutorial::IMAGETYPE::BIG : Popup_Tutorial::IMAGETYPE::SMALL;
    Shared(layer.tutorial, "tutorial popup").Notice(type, a[2], sprite);
  } else {
    throw ScenarioUsageError();
  }
}

Mgr_Playboard& Board() {
  Mgr_Playboard* board = Mgr_Playboard::instance.get();
  if (!board) throw ScenarioError("this scene has no puzzle board");
  return *board;
}

// Taps a tile of some group that would pop, through the real raycast, as a player
// would (a covered board takes no tap); with no such group it taps nothing. Each tap
// looks at the board as the frames before it left it.
void TapGroups(ScenarioContext& ctx, int times, double every) {
  // Ends the chain of rounds, either when the count is used up or when the context reports a quit.
  if (times == 0 || ctx.quitByItself()) return;
  Mgr_Playboard& board = Board();
  // Either lookup may come back empty. The round then queues no tap, but its wait and the next
  // round still follow, so it uses up one of the times.
  if (auto pos = board.FindPoppableGroup())
    if (auto centre = engine::EventSystem::ScreenCenterOf(*board._Block(*pos)->gameObject()))
      ctx.QueueGesture(engine::FingerInput::Tap(*centre));
  ctx.QueueSeconds(every);
  // Queued instead of looped, so the next search runs only when its turn comes: a count of 2 makes
  // calls with 2, 1 and 0, and the last returns at once. The step holds ctx by reference, so ctx
  // must outlive the queue.
  ctx.QueueStep([&ctx, times, every] { TapGroups(ctx, times - 1, every); });
}

void TapGroup(ScenarioContext& ctx, const ScenarioDriver::Args& a) {
  if (a.size() > 2) throw ScenarioUsageError();
  // Without arguments this is one tap and no wait.
  const int times = a.empty() ? 1 : ToInt(a[0]);
  const double every = a.size() > 1 ? ToSeconds(a[1]) : 0;
  if (times < 0 || every < 0) throw ScenarioError("tap-group takes no negative count or time");
  ctx.FramesFor(every);  // refuses a time that does not fit before anything is tapped
  TapGroups(ctx, times, every);
}

void ExpectPuzzleState(ScenarioContext& ctx, const ScenarioDriver::Args& a) {
  NeedArgs(a, 1);
  static const std::array<const char*, 5> names = {"READY", "READY_PAUSE", "PLAY", "PAUSE", "OVER"};
  // The state's value is the index, so the names must keep the order of the board's states, and a
  // new state needs a name here because the index is not checked.
  const std::string actual = names[static_cast<int>(Board().currentState())];
  if (actual != a[0]) ctx.Fail("the puzzle is in " + actual);
}

void ExpectVisitor(ScenarioContext& ctx, const ScenarioDriver::Args& a) {
  NeedArgs(a, 1);
  // Refuses an unknown word before looking for the visitor, so a typing error shows up as wrong
  // usage and not as a failed expectation.
  if (a[0] != "walking" && a[0] != "resting") throw ScenarioUsageError();
  NPC_Ad* visitor = engine::FindObjectOfType<NPC_Ad>();
  if (!visitor) throw ScenarioError("this scene has no visitor");
  const std::string actual = visitor->isWalking() ? "walking" : "resting";
  if (actual != a[0]) ctx.Fail("the visitor is " + actual);
}

// The video service's video on screen: none, playing, or played out and paid.
void ExpectVideo(ScenarioContext& ctx, const ScenarioDriver::Args& a) {
  NeedArgs(a, 1);
  // The same early check of the word as for the visitor, made before the service is asked.
  if (a[0] != "none" && a[0] != "playing" && a[0] != "rewarded") throw ScenarioUsageError();
  auto playing = RewardedVideoService::Instance().Playing();
  const std::string actual = !playing ? "none" : playing->rewarded ? "rewarded" : "playing";
  if (actual != a[0]) ctx.Fail("the video is " + actual);
}

// Initialising this constant runs the lambda, so the commands register themselves without a call
// from elsewhere. Each entry pairs the command's words with its usage text and handler; keep the
// usage text in line with the argument checks in that handler.
const bool registered = [] {
  ScenarioDriver::RegisterCommand("expect signin-calls", "expect signin-calls OP N", ExpectSigninCalls);
  ScenarioDriver::RegisterCommand("expect popup-stack", "expect popup-stack OP N", ExpectPopupStack);
  ScenarioDriver::RegisterCommand("expect back-depth", "expect back-depth OP N", ExpectBackDepth);
  ScenarioDriver::RegisterCommand("expect popup", "expect popup NAME true|false", ExpectPopup);
  ScenarioDriver::RegisterCommand("expect tutorial-page", "expect tutorial-page STEP|none", ExpectTutorialPage);
  ScenarioDriver::RegisterCommand(
      "popup", "popup yesno ALL|YES_ONLY \"MESSAGE\" | tutorial STEP | notice BIG|SMALL \"MESSAGE\" SPRITE", OpenPopup);
  ScenarioDriver::RegisterCommand("tap-group", "tap-group [TIMES [SECONDS]]", TapGroup);
  ScenarioDriver::RegisterCommand("expect visitor", "expect visitor walking|resting", ExpectVisitor);
  ScenarioDriver::RegisterCommand("expect video", "expect video none|playing|rewarded", ExpectVideo);
  ScenarioDriver::RegisterCommand("expect puzzle-state", "expect puzzle-state READY|READY_PAUSE|PLAY|PAUSE|OVER",
                                  ExpectPuzzleState);
  return true;
}();

}  // namespace
