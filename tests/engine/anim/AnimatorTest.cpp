/*
 * Drives an Animator through fixture controllers and checks which state it ends in, which events
 * reach the components beside it and what its clips write to transforms, sprites and images. Many
 * tests build a Fixture and call Step with chosen times, so the result does not depend on frames;
 * others let the Harness run frames of 1/60 s. Event handlers are registered by type and name
 * during static initialisation, before any test runs. Recorder keeps the events it receives in
 * order, which lets a test compare the whole sequence.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "support/Harness.h"

namespace {

using engine::Animator;
using engine::AnimatorController;
using engine::GameObject;
using engine::Resources;

// Takes the events of the fixture clips.
class Recorder : public engine::Component {
 public:
  std::vector<std::string> marks;
  void Mark(const std::string& what) { marks.push_back(what); }
  void Ping() { marks.push_back("ping"); }
};
// A second receiver of the same event name on the same object.
class Echo : public engine::Component {
 public:
  std::vector<std::string> marks;
  void Mark(std::string what) { marks.push_back("echo " + what); }
};
// The chain goes on only while Register returns true. Recorder and Echo share the name "Mark", and
// the handlers differ in shape: argument by reference, by value, or none.
const bool registered = engine::AnimationEvents::Register<Recorder>("Mark", &Recorder::Mark) &&
                        engine::AnimationEvents::Register<Recorder>("Ping", &Recorder::Ping) &&
                        engine::AnimationEvents::Register<Echo>("Mark", &Echo::Mark);

// Sprites of the fixtures are text files holding their name, so the tests need no
// image decoder; the name lands in the sprite's rectangle width as a number.
const bool spriteLoader = [] {
  Resources::RegisterLoader<engine::Sprite>({"testsprite"}, [](const std::string& file) {
    auto sprite = std::make_shared<engine::Sprite>();
    // The second character of the file is read as a digit, so a file holding "f2" gives width 2. A
    // fixture needs at least two characters, the second from 0 to 9.
    sprite->rect.width = static_cast<float>(Resources::ReadFile(file)[1] - '0');
    return sprite;
  });
  // The value only serves to initialise the flag, which is what runs the lambda before the tests
  // start.
  return true;
}();

// Members are initialised in the order they are declared: the harness exists before the object is
// created, and both components are in place before the constructor sets the controller. The
// pointers do not own what they point to.
struct Fixture {
  testing_support::Harness h;
  GameObject* object = GameObject::Create("Tile");
  Recorder* recorder = object->AddComponent<Recorder>();
  Animator* animator = object->AddComponent<Animator>();

  // The void casts only mark the flags as used; the registrations themselves have already run by
  // then.
  explicit Fixture(const std::string& controller) {
    (void)registered;
    (void)spriteLoader;
    animator->runtimeAnimatorController(Resources::Load<AnimatorController>(controller));
  }
  // Dereferences the name, so it is for an animator that has a controller. The tests without one
  // ask IsName instead.
  std::string State() const { return *animator->GetCurrentAnimatorStateInfo().name; }
};

// --- transitions ----------------------------------------------------------------

struct TransitionCase {
  const char* name;
  std::function<void(Animator&)> act;
  const char* expected;
};

// Each case gets a fresh Fixture in Rest, sets its parameters and takes one short step. The
// integers probe the edges of the conditions: 6 leads to Big while 5 stays in Rest, so "greater"
// is strict.
TEST(Animator, TakesTheFirstTransitionWhoseConditionsAllHold) {
  const TransitionCase cases[] = {
      {"nothing set", [](Animator&) {}, "Rest"},
      {"trigger", [](Animator& a) { a.SetTrigger("Go"); }, "Go"},
      {"trigger and integer both hold",
       [](Animator& a) {
         // N at 3 together with Go satisfies the two-part condition, and Both must win although Go
         // alone would also hold. N at 3 without the trigger stays in Rest, as the next case
         // shows.
         a.SetInteger("N", 3);
         a.SetTrigger("Go");
       },
       "Both"},
      {"integer alone of a two-part condition", [](Animator& a) { a.SetInteger("N", 3); }, "Rest"},
      {"equals", [](Animator& a) { a.SetInteger("N", 2); }, "Two"},
      {"greater", [](Animator& a) { a.SetInteger("N", 6); }, "Big"},
      {"not greater", [](Animator& a) { a.SetInteger("N", 5); }, "Rest"},
      {"less", [](Animator& a) { a.SetInteger("N", -1); }, "Negative"},
      {"bool", [](Animator& a) { a.SetBool("Flag", true); }, "Flagged"},
      {"any state first",
       [](Animator& a) {
         // Go would lead out of Rest by itself, but the any-state transition is tried before the
         // state's own, so Top wins.
         a.SetTrigger("Go");
         a.SetTrigger("Any");
       },
       "Top"},
      {"reset trigger",
       [](Animator& a) {
         a.SetTrigger("Go");
         a.ResetTrigger("Go");
       },
       "Rest"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f("Anim/Machine");
    c.act(*f.animator);
    f.animator->Step(0.01f);
    EXPECT_EQ(f.State(), c.expected);
  }
}

TEST(Animator, TakesOneTransitionPerStepAndLeavesOnExitTime) {
  Fixture f("Anim/Machine");
  f.animator->SetInteger("N", 2);
  f.animator->Step(0.01f);
  EXPECT_EQ(f.State(), "Two");
  // N no longer matches, so one step leads back to Rest, and at 0 none of the integer conditions
  // there holds.
  f.animator->SetInteger("N", 0);
  f.animator->Step(0.01f);
  EXPECT_EQ(f.State(), "Rest");

  f.animator->SetTrigger("Go");
  f.animator->Step(0.25f);  // enters Go and plays half of its 0.5 s
  EXPECT_EQ(f.State(), "Go");
  EXPECT_FLOAT_EQ(f.animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
  // The time in Go is now 0.25 + 0.2 = 0.45 s, and 0.46 s after the next step, still short of 0.5
  // s. The 0.04 s step reaches the end, and the step after it has to leave for Rest.
  f.animator->Step(0.2f);
  f.animator->Step(0.01f);
  EXPECT_EQ(f.State(), "Go");
  f.animator->Step(0.04f);  // reaches the end
  f.animator->Step(0.01f);
  EXPECT_EQ(f.State(), "Rest");
}

TEST(Animator, KeepsATriggerUntilATransitionConsumesIt) {
  Fixture f("Anim/Machine");
  f.animator->SetTrigger("Any");
  f.animator->Step(0.01f);
  ASSERT_EQ(f.State(), "Top");
  f.animator->SetTrigger("Go");   // Top has no transition on it
  f.animator->SetTrigger("Any");  // nor may the any-state one re-enter Top
  for (int i = 0; i < 5; ++i) f.animator->Step(0.01f);
  EXPECT_EQ(f.State(), "Top");
  // Play changes the state but leaves the parameters alone, so the triggers still pending decide
  // what the next step does.
  f.animator->Play("Rest");
  f.animator->Step(0.01f);
  EXPECT_EQ(f.State(), "Top") << "Any outlived the frames and wins over Go";
  f.animator->Play("Rest");
  f.animator->Step(0.01f);
  EXPECT_EQ(f.State(), "Go") << "Go is still set";
  // Each transition taken used up only its own trigger: first Any, then Go. This third round finds
  // neither and stays in Rest.
  f.animator->Play("Rest");
  f.animator->Step(0.01f);
  EXPECT_EQ(f.State(), "Rest") << "both were consumed";
}

TEST(Animator, SelfTransitionRestartsTheState) {
  Fixture f("Anim/Machine");
  f.animator->SetTrigger("Any");
  // Enters Top and plays 0.6 s of it, so that a restart can be told from playing on.
  f.animator->Step(0.6f);
  ASSERT_EQ(f.State(), "Top");
  // Drops the events of the first pass; what is recorded from here on belongs to the restart.
  f.recorder->marks.clear();
  f.animator->SetTrigger("Again");
  f.animator->Step(0.1f);
  EXPECT_EQ(f.State(), "Top");
  // Only the 0.1 s of this step counts in the 1 s state. Without the restart the value would be
  // near 0.7, and "start" at time 0 would not fire again.
  EXPECT_NEAR(f.animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.1f, 1e-6);
  EXPECT_EQ(f.recorder->marks, std::vector<std::string>{"start"});
}

TEST(Animator, RebindReturnsToTheDefaultStateAndResetsParameters) {
  Fixture f("Anim/Machine");
  f.animator->SetInteger("N", 7);
  f.animator->Step(0.01f);
  ASSERT_EQ(f.State(), "Big");
  // Set but not stepped, so Rebind meets a pending trigger as well as a changed integer. Had Go
  // survived, the step below would leave Rest.
  f.animator->SetTrigger("Go");
  f.animator->Rebind();
  EXPECT_EQ(f.State(), "Rest");
  EXPECT_EQ(f.animator->GetInteger("N"), 0);
  f.animator->Step(0.01f);
  EXPECT_EQ(f.State(), "Rest") << "the trigger was cleared";
}

TEST(Animator, UnknownNamesAreLoggedOnceAndIgnored) {
  Fixture f("Anim/Machine");
  EXPECT_FALSE(f.animator->SetTrigger("Nope"));
  EXPECT_FALSE(f.animator->SetTrigger("Nope"));
  // Go exists in the controller, so this call fails on the type rather than the name, which gives
  // the "is not a int" line checked below.
  EXPECT_FALSE(f.animator->SetInteger("Go", 1)) << "a trigger is not an integer";
  EXPECT_EQ(f.animator->GetInteger("Nope"), 0);
  EXPECT_FALSE(f.animator->Play("Nowhere"));
  EXPECT_EQ(f.State(), "Rest");
  int mentions = 0;
  // Adds 1 for each line that mentions SetTrigger. The same wrong name was used twice, and the
  // total must still be 1.
  for (const auto& line : f.h.log()) mentions += line.find("SetTrigger") != std::string::npos;
  EXPECT_EQ(mentions, 1);
  EXPECT_TRUE(f.h.LogContains("Nowhere"));
  EXPECT_TRUE(f.h.LogContains("is not a int"));

  // A second animator on the same object, with no controller. Its calls must return false, and
  // Step must come through with nothing to play.
  Animator* bare = f.object->AddComponent<Animator>();
  EXPECT_FALSE(bare->SetTrigger("Go"));
  EXPECT_FALSE(bare->IsName("Rest"));
  bare->Step(0.1f);
}

TEST(Animator, ReplacingTheControllerStartsAfresh) {
  Fixture f("Anim/Machine");
  f.animator->SetInteger("N", 2);
  f.animator->Step(0.01f);
  f.animator->runtimeAnimatorController(Resources::Load<AnimatorController>("Anim/Machine"));
  EXPECT_EQ(f.State(), "Two") << "the same controller again changes nothing";
  f.animator->runtimeAnimatorController(Resources::Load<AnimatorController>("Anim/Other"));
  EXPECT_TRUE(f.animator->IsName("Other"));
  // IsName accepts the bare state name as well as the layer name, a dot and the state name.
  EXPECT_TRUE(f.animator->IsName("Base Layer.Other"));
  // An unknown name reads as 0 too, so this shows that the old 2 is gone, not that the new
  // controller has an N.
  EXPECT_EQ(f.animator->GetInteger("N"), 0);
  EXPECT_TRUE(f.animator->SetTrigger("Go"));
  f.animator->runtimeAnimatorController(nullptr);
  EXPECT_FALSE(f.animator->IsName("Other"));
  // With the controller taken away, a step must still return normally.
  f.animator->Step(0.1f);
}

// --- events -----------------------------------------------------------------------

struct EventCase {
  const char* name;
  const char* state;
  float speed;
  std::vector<float> steps;
  std::vector<std::string> expected;
};

// The clips last 1 s, with "start" at 0 and "q1" at 0.25. A step includes an event at its very
// end: speed 2 for 0.125 s covers exactly 0.25 s and fires q1. Two steps of 0.6 s reach 1.2 s, so
// the loop ends once and only "start" follows. A step of 2.3 s makes two full passes and 0.3 s of
// a third, which adds "start" and "q1". At speed 0 not even the event at 0 fires.
TEST(Animator, FiresEachEventOnceWhenPlaybackCrossesIt) {
  using V = std::vector<std::string>;
  const EventCase cases[] = {
      {"first step includes time 0", "Once", 1, {0.25f}, V{"start", "q1"}},
      {"small steps", "Once", 1, {0.1f, 0.1f, 0.1f}, V{"start", "q1"}},
      {"one step past several", "Once", 1, {2.f}, V{"start", "q1", "half", "ping", "end"}},
      {"nothing after the end", "Once", 1, {1.f, 1.f, 1.f}, V{"start", "q1", "half", "ping", "end"}},
      {"speed 0 holds", "Once", 0, {0.5f, 0.5f}, V{}},
      {"speed doubles", "Once", 2, {0.125f}, V{"start", "q1"}},
      {"a loop wraps", "Looping", 1, {0.6f, 0.6f}, V{"start", "q1", "half", "ping", "end", "start"}},
      {"a step past two loops",
       "Looping",
       1,
       {2.3f},
       V{"start", "q1", "half", "ping", "end", "start", "q1", "half", "ping", "end", "start", "q1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f("Anim/Events");
    // The state is chosen before the first step, while its event at time 0 is still to come.
    f.animator->Play(c.state);
    f.animator->speed(c.speed);
    for (float s : c.steps) f.animator->Step(s);
    EXPECT_EQ(f.recorder->marks, c.expected);
  }
}

// Fails in its handler; the failure must not keep the event from the others.
class Thrower : public engine::Component {
 public:
  void Mark(const std::string&) { throw std::runtime_error("broken handler"); }
};
const bool throwerRegistered = engine::AnimationEvents::Register<Thrower>("Mark", &Thrower::Mark);

TEST(Animator, EventsReachEveryComponentThatTakesThem) {
  (void)throwerRegistered;
  Fixture f("Anim/Events");
  // Put on the object between Recorder and Echo, so that an exception that broke off the delivery
  // could not go unnoticed on both sides of it.
  f.object->AddComponent<Thrower>();
  auto* echo = f.object->AddComponent<Echo>();
  f.animator->Step(0.3f);
  EXPECT_EQ(f.recorder->marks, (std::vector<std::string>{"start", "q1"}));
  EXPECT_EQ(echo->marks, (std::vector<std::string>{"echo start", "echo q1"}));
  EXPECT_TRUE(f.h.LogContains("broken handler"));
  EXPECT_TRUE(f.h.LogContains("Tile"));
}

TEST(Animator, ReenablingRebindsUnlessToldToKeepItsState) {
  for (bool keep : {false, true}) {
    SCOPED_TRACE(keep);
    Fixture f("Anim/Machine");
    f.animator->keepStateOnDisable(keep);
    f.animator->SetInteger("N", 7);
    f.animator->Step(0.01f);
    // No step runs between the toggle and the checks, so the state seen comes from disabling and
    // enabling alone. With N still at 7 a further step from Rest would lead to Big again.
    f.object->SetActive(false);
    f.object->SetActive(true);
    EXPECT_EQ(f.State(), keep ? "Big" : "Rest");
    EXPECT_EQ(f.animator->GetInteger("N"), keep ? 7 : 0);
  }
}

// A handler that rebinds from inside an event stops the rest of the old state's
// events in that step.
class Rebinder : public engine::Component {
 public:
  int calls = 0;
  void Mark(const std::string& what) {
    ++calls;
    // The animator is looked up when the event arrives, so it may be added to the object after
    // this component.
    if (what == "q1") GetComponent<Animator>()->Rebind();
  }
};
const bool rebinderRegistered = engine::AnimationEvents::Register<Rebinder>("Mark", &Rebinder::Mark);

TEST(Animator, AnEventThatRebindsEndsTheStep) {
  (void)rebinderRegistered;
  testing_support::Harness h;
  auto* o = GameObject::Create("o");
  auto* r = o->AddComponent<Rebinder>();
  auto* a = o->AddComponent<Animator>();
  a->runtimeAnimatorController(Resources::Load<AnimatorController>("Anim/Events"));
  // Long enough to cross all the events of Once. Without the stop, Mark would be called four
  // times: for start, q1, half and end.
  a->Step(2.f);
  EXPECT_EQ(r->calls, 2);  // start, q1
  EXPECT_TRUE(a->IsName("Once"));
  // The rest of the 2 s is dropped as well and not played on in the state that Rebind entered.
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.f);
}

// Removes its object at once from inside an event.
class Vanisher : public engine::Component {
 public:
  // The animator is still inside its step when its own object goes away, so the handler touches
  // nothing after this call.
  void Mark(const std::string&) { engine::DestroyImmediate(gameObject()); }
};
const bool vanisherRegistered = engine::AnimationEvents::Register<Vanisher>("Mark", &Vanisher::Mark);

TEST(Animator, AnEventMayDestroyItsObjectAtOnce) {
  (void)vanisherRegistered;
  testing_support::Harness h;
  auto* o = GameObject::Create("o");
  o->AddComponent<Vanisher>();
  // A Ref, unlike a plain pointer, can still be tested after the component is destroyed, as the
  // end of the test does.
  engine::Ref<Animator> a = o->AddComponent<Animator>();
  a->runtimeAnimatorController(Resources::Load<AnimatorController>("Anim/Events"));
  // The first frame fires the event at 0 and removes the object; the others show that the world
  // runs on without it.
  h.Frames(3);
  EXPECT_FALSE(a);
  EXPECT_FALSE(GameObject::Find("o"));
}

TEST(Animator, EventsFireInTheAnimatorPhaseAtTheRightFrame) {
  Fixture f("Anim/Events");
  f.h.Frames(1);  // the first frame lasts 1/60 s like the others: the event at 0 fires
  EXPECT_EQ(f.recorder->marks, std::vector<std::string>{"start"});
  f.h.Frames(13);  // 14 frames of 1/60 s: not yet 0.25 s
  EXPECT_EQ(f.recorder->marks.size(), 1u);
  // The 15th frame brings the time to 15/60 = 0.25 s, where q1 sits.
  f.h.Frames(1);
  EXPECT_EQ(f.recorder->marks.back(), "q1");
  f.animator->speed(0);
  f.h.Frames(60);
  EXPECT_EQ(f.recorder->marks.back(), "q1");
  f.animator->speed(1);
  // The 60 frames at speed 0 added nothing, so these run from 0.25 s to 1.25 s, past the end of
  // the clip.
  f.h.Frames(60);
  EXPECT_EQ(f.recorder->marks.back(), "end");
}

// --- clips ------------------------------------------------------------------------

TEST(Animator, WritesKeyframesAndStepsSpriteFrames) {
  Fixture f("Anim/Frames");
  auto* renderer = f.object->AddComponent<engine::SpriteRenderer>();
  auto* child = GameObject::Create("Child", f.object);
  auto* image = child->AddComponent<engine::Image>();
  // The first field is the time to advance, not a point in time: the samples fall at 0, 0.05, 0.1,
  // 0.25, 0.5 and 1.5 s. The others are the values expected after that step.
  struct Sample {
    float step;
    float sprite;
    float x;
    float scale;
    float alpha;
  };
  const Sample samples[] = {
      {0.f, 0, 0, 1, 1},                                   // speed 0 or the first frame still shows the start
      {0.05f, 0, 0.5f, 1, 0.95f}, {0.05f, 1, 1, 1, 0.9f},  // a frame starts exactly on its key
      {0.15f, 2, 2.5f, 1, 0.75f}, {0.25f, 2, 5, 2, 0.5f}, {1.f, 2, 10, 2, 0},  // held at the end
  };
  for (const auto& s : samples) {
    SCOPED_TRACE(s.x);
    f.animator->Step(s.step);
    ASSERT_TRUE(renderer->sprite());
    EXPECT_EQ(renderer->sprite()->rect.width, s.sprite);
    EXPECT_NEAR(f.object->transform()->localPosition().x, s.x, 1e-4);
    // The height and the rotation run in step with x, so they are derived from it: at 0.25 s x is
    // 2.5, y is 5 and the angle is 22.5.
    EXPECT_NEAR(f.object->transform()->localPosition().y, 2 * s.x, 1e-4);
    EXPECT_NEAR(f.object->transform()->localEulerAngles().z, 9 * s.x, 1e-3);
    // Compared exactly, because the scale jumps from 1 to 2 and takes no value in between.
    EXPECT_EQ(f.object->transform()->localScale().x, s.scale);
    EXPECT_NEAR(image->color().a, s.alpha, 1e-4);
    EXPECT_NEAR(image->color().r, s.alpha, 1e-4);
  }
}

TEST(Animator, PlaysFromASceneFile) {
  testing_support::Harness h;
  (void)spriteLoader;
  h.LoadScene("Animated");
  auto* tile = GameObject::Find("Tile");
  ASSERT_TRUE(tile);
  auto* animator = tile->GetComponent<Animator>();
  ASSERT_TRUE(animator);
  // True before the test runs a frame: the loaded animator is already in its default state.
  EXPECT_TRUE(animator->IsName("Show"));
  h.Frames(12);  // 0.2 s: every frame lasts 1/60 s, the first one too
  auto* renderer = tile->GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(renderer->sprite());
  EXPECT_EQ(renderer->sprite()->rect.width, 2);
  auto* child = GameObject::Find("Tile/Child")->GetComponent<engine::SpriteRenderer>();
  EXPECT_NEAR(child->color().a, 0.8f, 1e-3);
}

}  // namespace
