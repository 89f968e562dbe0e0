/*
 * Each command is a function that gets the context and its arguments, and the initialiser at the
 * end binds it to a name and a usage line. Arguments are checked before anything is done. Input
 * and waiting commands only queue gestures, frames or seconds on the context, while clock changes,
 * expectations and printing act within the call. An expectation that does not hold goes to
 * ctx.Fail; a command that cannot be carried out throws ScenarioError, or ScenarioUsageError for a
 * wrong argument count.
 */
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/SceneManager.h"
#include "engine/scenario/FingerInput.h"
#include "engine/scenario/ScenarioDriver.h"
#include "engine/scenario/ScenarioUsageError.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

// The driver's own commands: time, input, the clock, restarts, screenshots and
// expectations on the object tree. Record commands live beside the store's.
namespace engine {
namespace {

using Args = ScenarioDriver::Args;
using namespace scenario;

void Frames(ScenarioContext& ctx, const Args& a) {
  NeedArgs(a, 1);
  int n = ToInt(a[0]);
  // Zero is accepted; just negative counts are refused.
  if (n < 0) throw ScenarioError("frames cannot be negative");
  ctx.QueueFrames(n);
}

void Wait(ScenarioContext& ctx, const Args& a) {
  NeedArgs(a, 1);
  double s = ToSeconds(a[0]);
  if (s < 0) throw ScenarioError("cannot wait a negative time");
  ctx.QueueSeconds(s);
}

Vec2 Point(const std::string& x, const std::string& y) {
  return {static_cast<float>(ToNumber(x)), static_cast<float>(ToNumber(y))};
}

// Uses the coordinates as given, without looking up an object or checking that something is there
// to hit.
void TapAt(ScenarioContext& ctx, const Args& a) {
  NeedArgs(a, 2);
  ctx.QueueGesture(FingerInput::Tap(Point(a[0], a[1])));
}

// Aims at the object's screen centre through the real raycast, so a covered
// button does not get the tap.
void Tap(ScenarioContext& ctx, const Args& a) {
  NeedArgs(a, 1);
  auto centre = EventSystem::ScreenCenterOf(*ctx.Object(a[0]));
  if (!centre) throw ScenarioError(a[0] + " is not on screen");
  ctx.QueueGesture(FingerInput::Tap(*centre));
}

// For long scripts that meet a popup only now and then (a notice of something
// unlocked): taps the object when it is on screen, else does nothing at all.
void TapIfShown(ScenarioContext& ctx, const Args& a) {
  NeedArgs(a, 1);
  // Find can give null, which is a normal case here, so it is tested before the object is used.
  // Absent, inactive and off-screen objects all end as an empty centre.
  GameObject* object = GameObject::Find(a[0]);
  auto centre = object && object->activeInHierarchy() ? EventSystem::ScreenCenterOf(*object) : std::nullopt;
  if (centre) ctx.QueueGesture(FingerInput::Tap(*centre));
}

void Drag(ScenarioContext& ctx, const Args& a) {
  NeedArgs(a, 5);
  // The time becomes a number of moves, and the press and release come on top: 30 frames make 32
  // events. A result of 0 still gives one move, as FingerInput::Drag raises it to 1.
  int moves = ctx.FramesFor(ToSeconds(a[4]));  // refuses a time that does not fit
  ctx.QueueGesture(FingerInput::Drag(Point(a[0], a[1]), Point(a[2], a[3]), moves));
}

void Back(ScenarioContext& ctx, const Args& a) {
  NeedArgs(a, 0);
  ctx.QueueGesture({{InputEvent::Type::BackKey, 0, {}, true}});
}

void Focus(ScenarioContext& ctx, const Args& a) {
  NeedArgs(a, 1);
  // Sent as a gesture of one event, so a focus change takes the same route as taps and drags.
  InputEvent e;
  e.type = InputEvent::Type::Focus;
  e.focus = ToBool(a[0]);
  ctx.QueueGesture({e});
}

void Clock(ScenarioContext& ctx, const Args& a) {
  // A leading sign marks a relative move, so "clock -60" sets the clock back a minute. A single
  // argument without a sign falls through to the usage error.
  if (a.size() == 1 && (a[0][0] == '+' || a[0][0] == '-')) {
    ctx.backend().SetWallClock(ctx.WallClockMovedBy(ToSeconds(a[0])));
    return;
  }
  if (a.size() != 2) throw ScenarioUsageError();
  // Date and time arrive as two arguments and are joined again with the space that the parser is
  // given between them.
  auto at = DateTime::Parse(a[0] + " " + a[1]);
  if (!at) throw ScenarioError("not a date and time: " + a[0] + " " + a[1]);
  ctx.backend().SetWallClock(*at);
}

void Restart(ScenarioContext& ctx, const Args& a) {
  if (a.size() > 1) throw ScenarioUsageError();
  // Without an argument the game restarts with the clock moved by 0 seconds.
  double s = a.empty() ? 0 : ToSeconds(a[0]);
  if (s < 0) throw ScenarioError("restart cannot move the clock back");
  ctx.Restart(s);
}

void ExpectScene(ScenarioContext& ctx, const Args& a) {
  NeedArgs(a, 1);
  // The active scene is used without a null test, so this command needs one to be loaded.
  const std::string& actual = SceneManager::GetActiveScene()->name();
  if (actual != a[0]) ctx.Fail("scene is \"" + actual + "\", expected \"" + a[0] + "\"");
}

void ExpectActive(ScenarioContext& ctx, const Args& a) {
  NeedArgs(a, 2);
  bool want = ToBool(a[1]);
  GameObject* o = GameObject::Find(a[0]);
  // An absent object counts as not active, so "expect active PATH false" passes for it. The
  // "(absent)" in the message thus shows up only when true was expected.
  bool actual = o && o->activeInHierarchy();
  if (actual != want) ctx.Fail(a[0] + (o ? " is " : " (absent) is ") + (actual ? "active" : "not active"));
}

void ExpectText(ScenarioContext& ctx, const Args& a) {
  NeedArgs(a, 3);
  // The search includes children, so a script can name a button and check the label below it.
  Text* text = ctx.Object(a[0])->GetComponentInChildren<Text>(true);
  if (!text) throw ScenarioError(a[0] + " has no text");
  // Substitution is applied to the expected text alone; the text on screen is compared as it
  // stands.
  if (!Compare(text->text(), a[1], Substitute(ctx, a[2]))) ctx.Fail("text of " + a[0] + " is \"" + text->text() + "\"");
}

void ExpectQuit(ScenarioContext& ctx, const Args& a) {
  NeedArgs(a, 0);
  if (!ctx.quitByItself()) ctx.Fail("the game has not quit");
}

// Prints one line per object, then its children one level deeper, so a parent comes before its
// subtree. Each level indents by two spaces.
void PrintTree(ScenarioContext& ctx, GameObject* o, int depth) {
  std::string line(static_cast<std::size_t>(depth) * 2, ' ');
  line += o->name();
  // Looks at the object's own flag: a child that is off only because of its parent is not marked.
  if (!o->activeSelf()) line += " (inactive)";
  line += " [";
  // Component 0 is left out. The comma depends on i > 1, so three components A, B, C print as "[B,
  // C]" and an object with just one prints "[]".
  for (int i = 1; i < o->componentCount(); ++i)
    line += (i > 1 ? ", " : "") + ComponentRegistry::NameOf(*o->componentAt(i));
  ctx.out() << line << "]\n";
  for (int i = 0; i < o->childCount(); ++i) PrintTree(ctx, o->child(i), depth + 1);
}

void PrintTreeCommand(ScenarioContext& ctx, const Args& a) {
  if (a.size() > 1) throw ScenarioUsageError();
  if (a.size() == 1) {
    PrintTree(ctx, ctx.Object(a[0]), 0);
    return;
  }
  // Without a path the roots of every loaded scene are printed, not just those of the active one.
  for (Scene* scene : World::Current().loadedScenes())
    for (int i = 0; i < scene->rootCount(); ++i) PrintTree(ctx, scene->root(i), 0);
}

void PrintScene(ScenarioContext& ctx, const Args& a) {
  NeedArgs(a, 0);
  ctx.out() << "scene " << SceneManager::GetActiveScene()->name() << "\n";
}

// The process's resident memory now and at its peak, as the system counts it, for
// soak runs that compare the first game with the last.
void PrintMemory(ScenarioContext& ctx, const Args& a) {
  NeedArgs(a, 0);
  // This file exists on Linux. Where it cannot be opened the loop does not run and both values
  // print as "?".
  std::ifstream status("/proc/self/status");
  std::string line, resident = "?", peak = "?";
  while (std::getline(status, line)) {
    std::istringstream words(line);
    std::string name, kib;
    // Splits at whitespace, so a line such as "VmRSS:   5120 kB" gives the name with its colon and
    // "5120"; the unit is left unread.
    words >> name >> kib;
    if (name == "VmRSS:") resident = kib;
    if (name == "VmHWM:") peak = kib;
  }
  ctx.out() << "memory resident " << resident << " KiB, peak " << peak << " KiB\n";
}

// The last drawn frame, rendered offscreen as the window would show it.
void ScreenshotCommand(ScenarioContext& ctx, const Args& a) {
  NeedArgs(a, 1);
  // Works from the draw list the app kept, so taking a screenshot does not advance the game by a
  // frame.
  if (!ctx.backend().SaveScreenshot(ctx.app().lastDrawList(), a[0]))
    throw ScenarioError("cannot write the screenshot " + a[0]);
}

// The variable exists for its initialiser, which registers the commands during static
// initialisation. Names of two words are registered whole and handlers get what follows them:
// "expect scene Title" reaches ExpectScene with a[0] = "Title".
const bool registered = [] {
  ScenarioDriver::RegisterCommand("frames", "frames N", Frames);
  ScenarioDriver::RegisterCommand("wait", "wait SECONDS", Wait);
  ScenarioDriver::RegisterCommand("tap", "tap PATH", Tap);
  ScenarioDriver::RegisterCommand("tap-at", "tap-at X Y", TapAt);
  ScenarioDriver::RegisterCommand("tap-if-shown", "tap-if-shown PATH", TapIfShown);
  ScenarioDriver::RegisterCommand("drag", "drag X1 Y1 X2 Y2 SECONDS", Drag);
  ScenarioDriver::RegisterCommand("back", "back", Back);
  ScenarioDriver::RegisterCommand("focus", "focus on|off", Focus);
  ScenarioDriver::RegisterCommand("clock", "clock +S | clock -S | clock YYYY-MM-DD HH:MM:SS", Clock);
  ScenarioDriver::RegisterCommand("restart", "restart [+S]", Restart);
  ScenarioDriver::RegisterCommand("expect scene", "expect scene NAME", ExpectScene);
  ScenarioDriver::RegisterCommand("expect active", "expect active PATH true|false", ExpectActive);
  ScenarioDriver::RegisterCommand("expect text", "expect text PATH OP \"TEXT\"", ExpectText);
  ScenarioDriver::RegisterCommand("expect quit", "expect quit", ExpectQuit);
  ScenarioDriver::RegisterCommand("print tree", "print tree [PATH]", PrintTreeCommand);
  ScenarioDriver::RegisterCommand("print scene", "print scene", PrintScene);
  ScenarioDriver::RegisterCommand("print memory", "print memory", PrintMemory);
  ScenarioDriver::RegisterCommand("screenshot", "screenshot FILE", ScreenshotCommand);
  return true;
}();

}  // namespace
}  // namespace engine
