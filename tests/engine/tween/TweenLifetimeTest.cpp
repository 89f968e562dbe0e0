/*
 * Checks how long tweens and sequences live and when their callbacks run, by stepping a simulated
 * clock frame by frame and reading handles, positions and notes afterwards. Step(n) advances n
 * frames of a sixtieth of a second, so durations turn into exact frame counts: 0.1 s is 6 frames,
 * 0.25 s is 15. Callbacks made with Note write their text and the frame number into the shared
 * notes, so one comparison proves both the order and the moment. Deaths are caused with Destroy,
 * which takes effect at the end of the next frame stepped, so several tests sample a value after
 * that frame and then require it to stay put.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace tween_test {
namespace {

using namespace engine;
using Notes = std::vector<std::string>;

class TweenLifetime : public TweenFixture {
 protected:
  // Every test gets a fresh fixture, so this object starts unmoved each time and is never the one
  // that gets destroyed.
  TweenLifetime() : moved(Object("Moved")->transform()) {}
  Transform* moved;
};

TEST_F(TweenLifetime, ATweenDiesWithItsTargetAndNeverWritesAgain) {
  GameObject* doomed = Rect("Doomed")->gameObject();
  Image* image = doomed->AddComponent<Image>();
  Tweener fade = tween::Fade(image, 0, 1);
  int sets = 0;
  Tweener counter = tween::Float(image, 0, 1, 1, [&](float) { ++sets; });
  Step(10);
  Destroy(doomed);
  Step(1);  // still alive through this frame; gone at its end
  const int setsWhileAlive = sets;
  // Both tweens had most of their second left, so further calls of the setter would show here. A
  // count of zero also proves that the manager dropped them instead of merely skipping them.
  Step(5);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(counter.IsActive());
  EXPECT_EQ(sets, setsWhileAlive);
  EXPECT_EQ(TweenManager::Current().count(), 0u);
}

TEST_F(TweenLifetime, ASequenceOutlivesAStepWhoseTargetDied) {
  GameObject* doomed = Rect("Doomed")->gameObject();
  Image* image = doomed->AddComponent<Image>();
  Sequence seq = Sequence::Create(Object("Owner"));
  // The fade fills 0 to 0.5 s and the move 0.5 to 1 s. The fade's target dies after frame 10, yet
  // its slot keeps its length: the move still starts at frame 30 and the callback still comes at
  // frame 60.
  seq.Append(tween::Fade(image, 0, 0.5f)).Append(tween::LocalMoveX(moved, 100, 0.5f)).AppendCallback(Note("end"));
  Step(10);
  Destroy(doomed);
  Step(50);
  EXPECT_EQ(moved->localPosition().x, 100);
  EXPECT_EQ(notes, (Notes{"end@60"}));
}

TEST_F(TweenLifetime, ASequenceDiesWithItsOwnerAndRunsNoMoreCallbacks) {
  GameObject* owner = Object("Owner");
  Sequence seq = Sequence::Create(owner);
  seq.Append(tween::LocalMoveX(moved, 100, 1).SetEase(Ease::Linear))
      .InsertCallback(0.5f, Note("half"))
      .OnComplete(Note("complete"));
  Step(10);
  Destroy(owner);
  Step(1);
  // Read after the owner's last frame, which may still write a value. The notes would be due at
  // frames 30 and 60, and the test runs on to frame 71, so silence means they were dropped and not
  // just late.
  const float x = moved->localPosition().x;
  Step(60);
  EXPECT_FALSE(seq.IsActive());
  EXPECT_EQ(moved->localPosition().x, x);
  EXPECT_TRUE(notes.empty());
}

TEST_F(TweenLifetime, LettingTheHandleGoDoesNotStopAPlayingTween) {
  { tween::LocalMoveX(moved, 100, 0.25f); }
  // The handle went out of scope at the closing brace, so only the manager can carry the tween
  // through its 15 frames.
  Step(15);
  EXPECT_EQ(moved->localPosition().x, 100);
}

TEST_F(TweenLifetime, ATweenMadeInACallbackTakesItsFirstStepNextFrame) {
  Transform* next = Object("Next")->transform();
  // The first tween completes in frame 6 and the new one first moves in frame 7. After 30 more
  // frames it is at 30/60 of its way, 50; a first step taken already in frame 6 would give about
  // 51.7.
  tween::LocalMoveX(moved, 100, 0.1f).OnComplete([next] { tween::LocalMoveX(next, 100, 1).SetEase(Ease::Linear); });
  Step(6);
  EXPECT_EQ(moved->localPosition().x, 100);
  EXPECT_EQ(next->localPosition().x, 0);
  Step(30);
  EXPECT_NEAR(next->localPosition().x, 50, 1e-3f);
}

TEST_F(TweenLifetime, OnUpdateRunsOnceAFrameWhileItMovesAfterTheValueIsWritten) {
  std::vector<float> seen;
  Tweener move = tween::LocalMoveX(moved, 100, 0.1f).SetEase(Ease::Linear);
  // Reading the transform inside the hook shows the order: the first value seen is 100/6, not 0,
  // so the write comes before the call.
  move.OnUpdate([&] { seen.push_back(moved->localPosition().x); });
  Step(3);
  move.Pause();
  Step(2);
  move.Play();
  Step(5);
  // Three frames before the pause and the three that remain of the tween's six make 6 calls; the
  // two paused frames and the two after the end add none.
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_NEAR(seen[0], 100.f / 6, 1e-3f);
  EXPECT_EQ(seen.back(), 100);
}

TEST_F(TweenLifetime, RealTimeTweensIgnoreTheTimeScale) {
  Transform* real = Object("Real")->transform();
  tween::LocalMoveX(moved, 100, 1).SetEase(Ease::Linear);
  tween::LocalMoveX(real, 100, 1).SetEase(Ease::Linear).SetRealTime();
  Time::timeScale(0);
  Step(30);
  EXPECT_EQ(moved->localPosition().x, 0);
  EXPECT_NEAR(real->localPosition().x, 50, 1e-3f);
  // At double speed 15 frames are 0.5 s of scaled time but 0.25 s of real time. The scaled tween
  // goes from 0 to 50, the real-time one from 50 to 75.
  Time::timeScale(2);
  Step(15);
  EXPECT_NEAR(moved->localPosition().x, 50, 1e-3f);
  EXPECT_NEAR(real->localPosition().x, 75, 1e-3f);
}

// A component whose routine waits for a tween, noting when it goes on.
class Waiter : public Component {
 public:
  // Both parameters are taken by value so that they are kept in the coroutine's own frame while it
  // is suspended; references to the caller's temporaries would dangle by the time it goes on.
  Routine WaitFor(Tween tween, std::function<void()> then) {
    co_await tween.WaitForCompletion();
    then();
  }
};

TEST_F(TweenLifetime, ARoutineWaitsUntilTheTweenCompletes) {
  Waiter* waiter = Object("Waiter")->AddComponent<Waiter>();
  Tweener move = tween::LocalMoveX(moved, 100, 0.25f).OnComplete(Note("complete"));
  waiter->StartCoroutine(waiter->WaitFor(move, Note("resumed")));
  Step(14);
  EXPECT_TRUE(notes.empty());
  // Completion and resumption share this frame, with the tween's own callback first.
  Step(1);
  EXPECT_EQ(notes, (Notes{"complete@15", "resumed@15"}));
}

TEST_F(TweenLifetime, AWaitEndsWhenTheTweenIsKilledOrIsAlreadyDone) {
  Waiter* waiter = Object("Waiter")->AddComponent<Waiter>();
  Tweener killed = tween::LocalMoveX(moved, 100, 1);
  waiter->StartCoroutine(waiter->WaitFor(killed, Note("after kill")));
  Step(3);
  // No frame is stepped after this, so the waiting routine must go on inside Kill itself.
  killed.Kill();
  EXPECT_EQ(notes, (Notes{"after kill@3"}));

  // Auto-kill is off so that the wait meets a completed tween that was kept. Like the empty handle
  // below, it must not suspend the routine: both notes carry frame 9 without another step.
  Tweener done = tween::LocalMoveY(moved, 100, 0.1f).SetAutoKill(false);
  Step(6);
  waiter->StartCoroutine(waiter->WaitFor(done, Note("already done")));
  waiter->StartCoroutine(waiter->WaitFor(Tween(), Note("empty")));
  EXPECT_EQ(notes, (Notes{"after kill@3", "already done@9", "empty@9"}));
}

TEST_F(TweenLifetime, AWaitingRoutineGoesOnWhenTheTweensOwnerDies) {
  Waiter* waiter = Object("Waiter")->AddComponent<Waiter>();
  GameObject* doomed = Object("Doomed");
  Sequence seq = Sequence::Create(doomed);
  // Left alone, the interval would end at frame 60, so a note at frame 4 can only come from the
  // owner's death.
  seq.AppendInterval(1);
  waiter->StartCoroutine(waiter->WaitFor(seq, Note("resumed")));
  Step(2);
  Destroy(doomed);  // gone at the end of frame 3; the tween phase of frame 4 sees it
  Step(2);
  EXPECT_EQ(notes, (Notes{"resumed@4"}));
}

TEST_F(TweenLifetime, MisuseIsRefusedWithAMessage) {
  Sequence seq = Sequence::Create(Object("Owner"));
  Tweener step = tween::LocalMoveX(moved, 100, 1);
  seq.Append(step);
  Sequence other = Sequence::Create(Object("Other"));
  other.Append(step);
  EXPECT_EQ(other.Duration(), 0) << "a tween joins one sequence only";
  // Once a tween belongs to a sequence its own controls are refused, and the refusal shows in the
  // log.
  step.Pause();
  EXPECT_TRUE(harness.LogContains("inside a sequence"));
  // One frame is enough to count as running. The interval appended next is turned down, so the
  // length stays 1 and does not become 6.
  Step(1);
  seq.AppendInterval(5);
  EXPECT_EQ(seq.Duration(), 1) << "a sequence is built before it runs";
  EXPECT_FALSE(tween::Fade(static_cast<Image*>(nullptr), 0, 1));
  EXPECT_FALSE(Sequence::Create(nullptr));
  EXPECT_TRUE(harness.LogContains("no target"));
}

TEST_F(TweenLifetime, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
  Transform* other = Object("Other")->transform();
  // The log line is put together from the target's name, the hook that threw and the exception's
  // text. It is thrown in frame 6, while the second tween still needs frames up to 12 to arrive.
  tween::LocalMoveX(moved, 100, 0.1f).OnComplete([] { throw std::runtime_error("no child 4"); });
  tween::LocalMoveX(other, 100, 0.2f);
  Step(12);
  EXPECT_TRUE(harness.LogContains("Moved: tween on-complete: no child 4"));
  EXPECT_EQ(other->localPosition().x, 100);
}

}  // namespace
}  // namespace tween_test
