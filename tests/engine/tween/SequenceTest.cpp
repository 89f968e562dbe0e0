/*
 * Tests the sequence timeline: where steps land in time, when they read their start values, and
 * which callbacks fire on play, loop, rewind, restart and completion. Each test builds a sequence,
 * advances it with Step at 60 frames a second, and compares the animated values and the notes,
 * which record a callback's name with the frame it ran in. A quarter second is therefore 15
 * frames, and "x@45" means 0.75 s. Values in mid-flight are mostly compared with a tolerance,
 * while end values are often compared exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tween_test {
namespace {

using namespace engine;
using Notes = std::vector<std::string>;

// Supplies fresh targets to every test: moved starts at the origin with scale 1 and image starts
// at alpha 1, and the expected values build on these. The owner is what the sequences are created
// on, separate from what they animate.
class SequenceTimeline : public TweenFixture {
 protected:
  SequenceTimeline() {
    owner = Object("Owner");
    moved = Object("Moved")->transform();
    image = Rect("Image")->gameObject()->AddComponent<Image>();
  }
  float X() const { return moved->localPosition().x; }

  GameObject* owner;
  Transform* moved;
  Image* image;
};

TEST_F(SequenceTimeline, AppendJoinIntervalAndCallbackPlaceStepsInTime) {
  Sequence seq = Sequence::Create(owner);
  seq.Append(tween::LocalMoveX(moved, 100, 0.5f).SetEase(Ease::Linear))  // 0 .. 0.5
      .Join(tween::LocalMoveY(moved, 100, 0.25f).SetEase(Ease::Linear))  // 0 .. 0.25
      .AppendInterval(0.25f)                                             // 0.5 .. 0.75
      .AppendCallback(Note("callback"))                                  // 0.75
      .Append(tween::Scale(moved, 2, 0.5f).SetEase(Ease::Linear))        // 0.75 .. 1.25
      .Join(tween::Fade(image, 0, 0.25f).SetEase(Ease::Linear))          // joins the callback: 0.75 .. 1
      .OnComplete(Note("complete"));
  // Joined steps run beside the one before and add no length here: 0.5 + 0.25 + 0.5.
  EXPECT_FLOAT_EQ(seq.Duration(), 1.25f);

  Step(15);
  EXPECT_NEAR(X(), 50, 1e-3f);
  EXPECT_NEAR(moved->localPosition().y, 100, 1e-3f);
  Step(15);
  EXPECT_NEAR(X(), 100, 1e-3f);
  Step(15);
  // At frame 45 the callback has fired, but the scale and fade that start at the same moment have
  // had no time to change anything yet.
  EXPECT_EQ(notes, (Notes{"callback@45"}));
  EXPECT_NEAR(moved->localScale().x, 1, 1e-3f);
  EXPECT_NEAR(image->alpha(), 1, 1e-3f);
  Step(15);
  EXPECT_NEAR(moved->localScale().x, 1.5f, 1e-3f);
  EXPECT_EQ(image->alpha(), 0);
  Step(15);
  EXPECT_EQ(moved->localScale().x, 2);
  EXPECT_EQ(notes, (Notes{"callback@45", "complete@75"}));
  // Completion kills the sequence by default, so the handle goes inactive.
  EXPECT_FALSE(seq.IsActive());
}

// OnPlay has to run before the first step reads its start: the move then goes from -50 to 100 and
// stands at 25 halfway. Reading the start at build time would give 50 instead.
TEST_F(SequenceTimeline, StepsTakeTheirStartWhenReachedAfterOnPlayPlacedThem) {
  Sequence seq = Sequence::Create(owner);
  seq.Append(tween::LocalMoveX(moved, 100, 0.5f).SetEase(Ease::Linear))
      .Append(tween::LocalMoveX(moved, 0, 0.5f).SetEase(Ease::Linear))
      .OnPlay([this] {
        moved->localPosition({-50, -1920, 0});
      });
  Step(15);
  EXPECT_NEAR(X(), 25, 1e-3f);
  Step(15);
  EXPECT_NEAR(X(), 100, 1e-3f);
  Step(15);
  EXPECT_NEAR(X(), 50, 1e-3f);  // the second step starts from 100, where the first left it
  Step(15);
  EXPECT_EQ(X(), 0);
}

// A nested sequence keeps its place among the outer callbacks even when several fall in one frame.
// At frame 15 the inner one fires its last callback and completes before the outer one goes on to
// its own end.
TEST_F(SequenceTimeline, NestedSequencesFireTheirCallbacksInTimelineOrder) {
  Sequence inner = Sequence::Create(owner);
  inner.AppendCallback(Note("inner start"))
      .AppendInterval(0.25f)
      .AppendCallback(Note("inner end"))
      .OnComplete(Note("inner complete"));
  Sequence outer = Sequence::Create(owner);
  outer.AppendCallback(Note("outer start"))
      .Append(inner)
      .AppendCallback(Note("outer end"))
      .OnPlay(Note("outer play"))
      .OnComplete(Note("outer complete"));
  Step(1);
  EXPECT_EQ(notes, (Notes{"outer play@1", "outer start@1", "inner start@1"}));
  Step(14);
  EXPECT_EQ(notes, (Notes{"outer play@1", "outer start@1", "inner start@1", "inner end@15", "inner complete@15",
                          "outer end@15", "outer complete@15"}));
}

// Three passes of 30 frames. The backward pass crosses the quarter mark at frame 45 without a
// note, and the last pass reports only completion, not a further loop.
TEST_F(SequenceTimeline, YoyoLoopsPlayBackAndFireCallbacksOnForwardPassesOnly) {
  Sequence seq = Sequence::Create(owner);
  seq.Append(tween::LocalMoveX(moved, 100, 0.5f).SetEase(Ease::Linear))
      .InsertCallback(0.25f, Note("quarter"))
      .SetLoops(3, LoopType::Yoyo)
      .OnStepComplete(Note("loop"))
      .OnComplete(Note("done"));
  const float expected[] = {50, 100, 50, 0, 50, 100};
  for (float x : expected) {
    Step(15);
    EXPECT_NEAR(X(), x, 1e-3f) << "frame " << frame;
  }
  EXPECT_EQ(notes, (Notes{"quarter@15", "loop@30", "loop@60", "quarter@75", "done@90"}));
}

// A pass lasts 60 frames. The frame that ends the first pass also begins the second, so the
// callback at time 0 fires again at frame 60, not 61.
TEST_F(SequenceTimeline, RestartLoopsPutEveryStepBackAndFireStartCallbacksEachPass) {
  Sequence seq = Sequence::Create(owner);
  seq.AppendCallback(Note("pass"))
      .Append(tween::LocalMoveX(moved, 100, 0.5f).SetEase(Ease::Linear))
      .Append(tween::Fade(image, 0, 0.5f).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Restart);
  Step(75);  // a quarter into the second pass
  EXPECT_NEAR(X(), 50, 1e-3f);
  EXPECT_EQ(image->alpha(), 1) << "the fade went back to its start with the new pass";
  Step(45);
  EXPECT_EQ(image->alpha(), 0);
  EXPECT_EQ(notes, (Notes{"pass@1", "pass@60"}));
  EXPECT_FALSE(seq.IsActive());
}

// One pass lasts two seconds and fades down and up again, so it looks the same in both directions.
// The second fade has to start from 0.5, where the first left the image, or the upward half would
// show no change.
TEST_F(SequenceTimeline, EndlessYoyoBlinkKeepsGoing) {
  Sequence seq = Sequence::Create(owner);
  seq.Append(tween::Fade(image, 0.5f, 1).SetEase(Ease::Linear))
      .Append(tween::Fade(image, 1, 1).SetEase(Ease::Linear))
      .SetLoops(-1, LoopType::Yoyo);
  // Every half second over three passes: forward, backward, forward.
  const float expected[] = {0.75f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.75f, 1};
  for (float alpha : expected) {
    Step(30);
    EXPECT_NEAR(image->alpha(), alpha, 1e-3f) << "frame " << frame;
  }
  EXPECT_TRUE(seq.IsPlaying());
  EXPECT_EQ(seq.CompletedLoops(), 3);
}

// Rewind acts at once, inside the call: values and the note at frame 45 change without a Step. The
// ten paused frames pass without playing, so the new start comes at frame 56 and runs OnPlay
// again.
TEST_F(SequenceTimeline, RewindInTheMiddleRestoresStartValuesAndWaitsPaused) {
  Sequence seq = Sequence::Create(owner);
  seq.Append(tween::LocalMoveX(moved, 100, 0.5f).SetEase(Ease::Linear))
      .Append(tween::Fade(image, 0, 0.5f).SetEase(Ease::Linear))
      .OnPlay(Note("play"))
      .OnRewind(Note("rewind"));
  Step(45);
  EXPECT_NEAR(image->alpha(), 0.5f, 1e-3f);
  seq.Rewind();
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(image->alpha(), 1);
  EXPECT_FALSE(seq.IsPlaying());
  Step(10);
  EXPECT_EQ(X(), 0);
  seq.Play();
  Step(15);
  EXPECT_NEAR(X(), 50, 1e-3f);
  EXPECT_EQ(image->alpha(), 1);
  EXPECT_EQ(notes, (Notes{"play@1", "rewind@45", "play@56"}));
}

// The gain effect of a floor: played, it resets itself from its own on-complete.
TEST_F(SequenceTimeline, RewindFromItsOwnOnCompleteResetsAndStaysReusable) {
  RectTransform* rect = Rect("Gain");
  Text* text = rect->gameObject()->AddComponent<Text>();
  int gain = 0;
  Sequence seq = Sequence::Create(owner);
  // The callbacks hold gain and seq by reference: the text shows whatever gain is when play
  // starts, and seq must outlive the callbacks that rewind it.
  seq.OnPlay([&] {
       text->color({1, 0.92156863f, 0.015686275f, 1});
       text->text("+" + std::to_string(gain));
     })
      .Append(tween::AnchorPosY(rect, 50, 1).SetEase(Ease::OutQuint))
      .Append(tween::Fade(text, 0, 0.5f))
      .OnRewind([&] {
        gain = 0;
        text->text("");
        rect->localPosition({0, 0, 0});
      })
      .OnComplete([&] { seq.Rewind(); });
  // Pausing before the first frame keeps OnPlay from running, so the text stays empty until Play.
  seq.Pause();
  Step(5);
  EXPECT_EQ(text->text(), "");

  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    gain = 7 + pass;
    seq.Play();
    Step(1);
    EXPECT_EQ(text->text(), "+" + std::to_string(7 + pass));
    Step(60);
    EXPECT_EQ(rect->anchoredPosition().y, 50);
    // 1 + 60 + 29 frames make up the full 1.5 s, so this step reaches the end, where OnComplete
    // rewinds in the same frame and the start values are back.
    Step(29);
    EXPECT_EQ(text->text(), "");
    EXPECT_EQ(gain, 0);
    EXPECT_EQ(rect->anchoredPosition().y, 0);
    EXPECT_EQ(text->alpha(), 1);
    EXPECT_TRUE(seq.IsActive()) << "rewound by its on-complete, it is not auto-killed";
    EXPECT_FALSE(seq.IsPlaying());
  }
}

// The interval ends at frame 15 and restarts there, but OnPlay waits for the next frame, giving 16
// and 31. At frame 45 it has just restarted a third time, hence still playing.
TEST_F(SequenceTimeline, RestartFromOnCompleteReplaysWithOnPlayEachTime) {
  Sequence seq = Sequence::Create(owner);
  seq.AppendInterval(0.25f).OnPlay(Note("play")).OnComplete([&] { seq.Restart(); });
  Step(45);
  EXPECT_EQ(notes, (Notes{"play@1", "play@16", "play@31"}));
  EXPECT_TRUE(seq.IsPlaying());
}

TEST_F(SequenceTimeline, ZeroLengthStepsApplyAtOnce) {
  Sequence seq = Sequence::Create(owner);
  // The closing interval keeps the sequence unfinished at frame 30, so that it can still be
  // rewound after the jump to 900.
  seq.Append(tween::LocalMoveX(moved, 500, 0))
      .AppendCallback(Note("after jump"))
      .Append(tween::LocalMoveX(moved, 0, 0.5f).SetEase(Ease::Linear))
      .Append(tween::LocalMoveX(moved, 900, 0))
      .AppendInterval(0.5f);
  Step(1);
  EXPECT_NEAR(X(), 500 - 500.f / 30, 1e-2f);  // jumped to 500, then one frame of the slide from there
  EXPECT_EQ(notes, (Notes{"after jump@1"}));
  Step(29);
  EXPECT_EQ(X(), 900);
  seq.Rewind();
  EXPECT_EQ(X(), 0) << "every step is back at its start, the jump included";
}

// A total length of zero must still go through the callbacks and completion, all in the first
// frame. The lone tween shows the same for a zero duration outside a sequence.
TEST_F(SequenceTimeline, SequenceOfOnlyInstantStepsCompletesInItsFirstFrame) {
  Sequence seq = Sequence::Create(owner);
  seq.Append(tween::LocalMoveX(moved, 1200, 0)).AppendCallback(Note("callback")).OnComplete(Note("complete"));
  Tweener lone = tween::Fade(image, 0.25f, 0);
  EXPECT_EQ(image->alpha(), 1) << "nothing runs before the tween phase";
  Step(1);
  EXPECT_EQ(X(), 1200);
  EXPECT_EQ(image->alpha(), 0.25f);
  EXPECT_EQ(notes, (Notes{"callback@1", "complete@1"}));
  EXPECT_FALSE(lone.IsActive());
}

// The ad visitor's walk: built, then rewound at once so that it rests off screen.
TEST_F(SequenceTimeline, RewindBeforeItEverPlayedRunsOnRewindAndWritesNothingElse) {
  Transform* anim = Object("Anim")->transform();
  anim->localEulerAngles({0, 90, 0});
  Sequence seq = Sequence::Create(owner);
  // No step has read a start value before the first play, so the early rewind has none to restore:
  // the rotation stays at 90, and X comes from OnRewind alone rather than going back to 0.
  seq.Append(tween::LocalMoveX(moved, 1200, 0))
      .Append(tween::LocalRotate(anim, {0, 0, 0}, 0.1f))
      .Append(tween::LocalMoveX(moved, -1200, 15).SetEase(Ease::Linear))
      .OnRewind([this] {
        moved->localPosition({1200, 0, 0});
      })
      .OnPlay(Note("play"));
  moved->localPosition({33, 0, 0});
  seq.Rewind();
  EXPECT_EQ(X(), 1200);
  EXPECT_EQ(anim->localEulerAngles().y, 90);
  EXPECT_FALSE(seq.IsPlaying());
  Step(10);
  EXPECT_TRUE(notes.empty());
  seq.Play();
  // Six frames are exactly the 0.1 s of the rotation, so the long walk is only just starting and X
  // is still 1200.
  Step(6);
  EXPECT_EQ(anim->localEulerAngles().y, 0);
  EXPECT_NEAR(X(), 1200, 1e-3f);
  EXPECT_EQ(notes, (Notes{"play@11"}));
}

// On-play runs whenever a tween or sequence starts from its start, never on resume.
TEST_F(SequenceTimeline, OnPlayRunsOnEveryStartFromTheStartButNotOnResume) {
  for (bool asSequence : {false, true}) {
    SCOPED_TRACE(asSequence ? "sequence" : "tween");
    int plays = 0, rewinds = 0;
    // One handle type drives both kinds, so tween and sequence go through the very same calls
    // below.
    Tween handle;
    if (asSequence) {
      Sequence s = Sequence::Create(owner);
      s.Append(tween::LocalMoveX(moved, 100, 1)).OnPlay([&] { ++plays; }).OnRewind([&] { ++rewinds; });
      // Without this the sequence would be gone after Complete, and the later Play and Restart
      // would have nothing to act on.
      s.SetAutoKill(false);
      handle = s;
    } else {
      handle =
          tween::LocalMoveX(moved, 100, 1).OnPlay([&] { ++plays; }).OnRewind([&] { ++rewinds; }).SetAutoKill(false);
    }
    Step(1);
    EXPECT_EQ(plays, 1);
    handle.Pause();
    Step(2);
    handle.Play();
    Step(2);
    EXPECT_EQ(plays, 1) << "resuming is no new start";
    handle.Rewind();
    Step(2);
    EXPECT_EQ(plays, 1) << "a rewound tween waits, paused";
    handle.Play();
    Step(1);
    EXPECT_EQ(plays, 2);
    handle.Restart();
    Step(1);
    EXPECT_EQ(plays, 3);
    handle.Complete();
    handle.Play();
    Step(1);
    EXPECT_EQ(plays, 3) << "a complete tween stays complete until restarted";
    handle.Restart();
    Step(1);
    EXPECT_EQ(plays, 4);
    // One from Rewind and one from each of the two Restart calls, since restarting rewinds first.
    EXPECT_EQ(rewinds, 3);
    // The callbacks refer to counters local to this pass of the loop, and both kinds move the same
    // target, so the tween must end here.
    handle.Kill();
  }
}

// Steps that never started still get their end values, as the fade does at frame 3. The skipped
// callback stays silent, while the sequence's own OnComplete runs inside the call.
TEST_F(SequenceTimeline, CompleteJumpsToTheEndWithoutInnerCallbacks) {
  Sequence seq = Sequence::Create(owner);
  seq.Append(tween::LocalMoveX(moved, 100, 1))
      .AppendCallback(Note("inner"))
      .Append(tween::Fade(image, 0, 1))
      .OnComplete(Note("complete"));
  Step(3);
  seq.Complete();
  EXPECT_EQ(X(), 100);
  EXPECT_EQ(image->alpha(), 0);
  EXPECT_EQ(notes, (Notes{"complete@3"}));
  EXPECT_FALSE(seq.IsActive());
}

}  // namespace
}  // namespace tween_test
