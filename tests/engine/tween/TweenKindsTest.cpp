/*
 * Runs the tween kinds against real components and checks their values at fixed times, then covers
 * start values, channel separation, loops and shakes. The kinds share one table-driven test: a
 * case prepares fresh targets, makes a one second tween and probes a single number after 15, 30
 * and 60 frames. Shakes are random, so their tests seed the generator first and judge bounds or
 * repeatability rather than single positions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Random.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tween_test {
namespace {

using namespace engine;

// One object for each sort of target, so that a case cannot disturb another component. The value
// field stands in for a component property in the float cases, whose setters write it directly.
struct Targets {
  Transform* plain;
  RectTransform* rect;
  Image* image;
  Text* text;
  CanvasGroup* group;
  SpriteRenderer* sprite;
  float value = 0;
};

// The functions run in the order before, make, probe. The quarter and half samples are compared
// with a tolerance, but end must be hit exactly.
struct KindCase {
  const char* name;
  std::function<void(Targets&)> before;  // where the value stands when the tween is made
  std::function<Tweener(Targets&)> make;
  std::function<float(const Targets&)> probe;
  float quarter, half, end;  // after 0.25 s, 0.5 s and 1 s of a 1 s tween
};

class TweenKinds : public TweenFixture {
 protected:
  Targets MakeTargets() {
    Targets t{};
    t.plain = Object("Plain")->transform();
    t.rect = Rect("Rect");
    t.image = Rect("Image")->gameObject()->AddComponent<Image>();
    t.text = Rect("Text")->gameObject()->AddComponent<Text>();
    t.group = Rect("Group")->gameObject()->AddComponent<CanvasGroup>();
    t.sprite = Object("Sprite")->AddComponent<SpriteRenderer>();
    return t;
  }
};

TEST_F(TweenKinds, EveryKindWithItsEaseAtSampleTimes) {
  const auto nothing = [](Targets&) {};
  const KindCase cases[] = {
      {"local move, linear, from where it stands",
       [](Targets& t) {
         // Starting away from zero shows that the ease scales the distance, not the target: 20 +
         // 0.25 * 100 = 45.
         t.plain->localPosition({20, 5, 0});
       },
       [](Targets& t) {
         return tween::LocalMove(t.plain, {120, 5, 0}, 1).SetEase(Ease::Linear);
       },
       [](const Targets& t) { return t.plain->localPosition().x; }, 45, 70, 120},
      {"local X, default out-quad", nothing, [](Targets& t) { return tween::LocalMoveX(t.plain, 100, 1); },
       [](const Targets& t) { return t.plain->localPosition().x; }, 43.75f, 75, 100},
      {"local Y, out-quint", nothing,
       [](Targets& t) { return tween::LocalMoveY(t.plain, -100, 1).SetEase(Ease::OutQuint); },
       [](const Targets& t) { return t.plain->localPosition().y; }, -76.269531f, -96.875f, -100},
      {"anchored position, out-sine", nothing,
       [](Targets& t) {
         // The factor of out-sine at a quarter is 0.3826834, which times 200 gives 76.5367.
         return tween::AnchorPos(t.rect, {200, 0}, 1).SetEase(Ease::OutSine);
       },
       [](const Targets& t) { return t.rect->anchoredPosition().x; }, 76.536686f, 141.42136f, 200},
      {"anchored X, linear", nothing, [](Targets& t) { return tween::AnchorPosX(t.rect, 40, 1).SetEase(Ease::Linear); },
       [](const Targets& t) { return t.rect->anchoredPosition().x; }, 10, 20, 40},
      {"anchored Y, out-quint", nothing,
       [](Targets& t) { return tween::AnchorPosY(t.rect, 50, 1).SetEase(Ease::OutQuint); },
       [](const Targets& t) { return t.rect->anchoredPosition().y; }, 38.134766f, 48.4375f, 50},
      {"rotation about Y, linear", nothing,
       [](Targets& t) {
         return tween::LocalRotate(t.plain, {0, 180, 0}, 1).SetEase(Ease::Linear);
       },
       [](const Targets& t) { return t.plain->localEulerAngles().y; }, 45, 90, 180},
      {"rotation the short way across 360",
       [](Targets& t) {
         // From 350 to 10 the short way is 20 degrees forwards, through 355 and 360. The angle
         // passes 360 unwrapped on the way, yet the final value is the target as given, 10.
         t.plain->localEulerAngles({0, 0, 350});
       },
       [](Targets& t) {
         return tween::LocalRotate(t.plain, {0, 0, 10}, 1).SetEase(Ease::Linear);
       },
       [](const Targets& t) { return t.plain->localEulerAngles().z; }, 355, 360, 10},
      {"uniform scale, in-quad", nothing, [](Targets& t) { return tween::Scale(t.plain, 2, 1).SetEase(Ease::InQuad); },
       [](const Targets& t) { return t.plain->localScale().y; }, 1.0625f, 1.25f, 2},
      {"image alpha, linear", nothing, [](Targets& t) { return tween::Fade(t.image, 0, 1).SetEase(Ease::Linear); },
       [](const Targets& t) { return t.image->color().a; }, 0.75f, 0.5f, 0},
      {"text colour, linear", nothing,
       [](Targets& t) { return tween::ColorTo(t.text, Color::Black(), 1).SetEase(Ease::Linear); },
       [](const Targets& t) { return t.text->color().r; }, 0.75f, 0.5f, 0},
      {"group alpha, default out-quad", nothing, [](Targets& t) { return tween::Fade(t.group, 0, 1); },
       [](const Targets& t) { return t.group->alpha(); }, 0.5625f, 0.25f, 0},
      {"sprite alpha, linear", nothing, [](Targets& t) { return tween::Fade(t.sprite, 0, 1).SetEase(Ease::Linear); },
       [](const Targets& t) { return t.sprite->color().a; }, 0.75f, 0.5f, 0},
      {"sprite colour, linear", nothing,
       [](Targets& t) {
         // The sprite starts white, so green falls from 1 to 0; red is 1 at both ends and would
         // show nothing.
         return tween::ColorTo(t.sprite, {1, 0, 0, 1}, 1).SetEase(Ease::Linear);
       },
       [](const Targets& t) { return t.sprite->color().g; }, 0.75f, 0.5f, 0},
      {"float from a fixed start, default out-quad", nothing,
       [](Targets& t) { return tween::Float(t.group, 0, 10, 1, [&t](float v) { t.value = v; }); },
       [](const Targets& t) { return t.value; }, 4.375f, 7.5f, 10},
      {"float from a getter, linear", [](Targets& t) { t.value = 5; },
       [](Targets& t) {
         // The getter supplies the start, 5, so a quarter of the way to 15 is 7.5.
         return tween::To(
                    t.group, [&t] { return t.value; }, [&t](float v) { t.value = v; }, 15, 1)
             .SetEase(Ease::Linear);
       },
       [](const Targets& t) { return t.value; }, 7.5f, 10, 15},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The float cases capture this object by reference, so it must outlive its tween; the 60
    // frames below play the tween to its end.
    Targets t = MakeTargets();
    c.before(t);
    Tweener tween = c.make(t);
    Step(15);
    EXPECT_NEAR(c.probe(t), c.quarter, 1e-3f);
    Step(15);
    EXPECT_NEAR(c.probe(t), c.half, 1e-3f);
    Step(30);
    EXPECT_EQ(c.probe(t), c.end);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsActive()) << "auto-kill is on by default";
  }
}

// Halfway from 60 to 100 is 80; a start read at creation would give 50. The returned handle is
// dropped, and the tween runs without it.
TEST_F(TweenKinds, TakesItsStartValueWhenItFirstRunsNotWhenMade) {
  Transform* t = Object()->transform();
  tween::LocalMoveX(t, 100, 1).SetEase(Ease::Linear);
  t->localPosition({60, 0, 0});  // placed after the tween was made, before it ran
  Step(30);
  EXPECT_NEAR(t->localPosition().x, 80, 1e-3f);
}

TEST_F(TweenKinds, OneAxisAndAlphaTweensLeaveTheOtherChannelsToOthers) {
  RectTransform* rect = Rect();
  Image* image = rect->gameObject()->AddComponent<Image>();
  tween::AnchorPosY(rect, 100, 1);
  tween::Fade(image, 0, 1);
  Step(10);
  // The current y is written back unchanged, so this acts as another owner of x while the tween is
  // under way. A tween that wrote the whole vector would wipe out the 7.
  rect->anchoredPosition({7, rect->anchoredPosition().y});
  image->color(Color(0.2f, 0.3f, 0.4f, image->alpha()));
  Step(50);
  EXPECT_EQ(rect->anchoredPosition(), Vec2(7, 100));
  EXPECT_EQ(image->color(), Color(0.2f, 0.3f, 0.4f, 0));
}

TEST_F(TweenKinds, LoopsOfASingleTween) {
  struct LoopCase {
    LoopType type;
    int loops;
    float samples[6];  // every quarter second of a 0.5 s tween from 0 to 100
  };
  // A pass is 30 frames, so the second sample falls on a boundary: Restart already shows the new
  // pass at 0, while Yoyo shows the turning point, 100. The two-pass Yoyo ends at frame 60 and
  // rests at 0 for the remaining samples.
  const LoopCase cases[] = {
      {LoopType::Restart, 3, {50, 0, 50, 0, 50, 100}},  // a new pass starts as the last one ends
      {LoopType::Yoyo, 2, {50, 100, 50, 0, 0, 0}},
      {LoopType::Yoyo, -1, {50, 100, 50, 0, 50, 100}},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.loops);
    Transform* t = Object()->transform();
    int steps = 0;
    Tweener tween = tween::LocalMoveX(t, 100, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] {
      ++steps;
    });
    for (float x : c.samples) {
      Step(15);
      EXPECT_NEAR(t->localPosition().x, x, 1e-3f) << "frame " << frame;
    }
    EXPECT_EQ(tween.IsActive(), c.loops < 0);
    // The last pass of a finite tween reports no step, hence one fewer than its loops. The endless
    // one has finished three passes in 90 frames.
    EXPECT_EQ(steps, c.loops < 0 ? 3 : c.loops - 1);
    // The endless tween would otherwise keep running with a callback that refers to this pass's
    // counter.
    tween.Kill();
  }
}

// The path holds offsets from the rest position, one per frame, while last is the absolute
// position after the final frame.
struct ShakeRun {
  std::vector<Vec2> path;
  Vec2 last;
};

class Shake : public TweenFixture {
 protected:
  // Seeding comes before the shake is made, so that equal seeds and settings give equal paths. The
  // 60 frames cover the whole one second shake, leaving the rect at rest for the next run.
  ShakeRun Run(ShakeDef def, std::uint64_t seed) {
    Random::Seed(seed);
    RectTransform* rect = Rect();
    rect->anchoredPosition({10, 20});
    tween::ShakeAnchorPos(rect, 1, def);
    ShakeRun run;
    for (int i = 0; i < 60; ++i) {
      Step();
      run.path.push_back(rect->anchoredPosition() - Vec2(10, 20));
    }
    run.last = rect->anchoredPosition();
    return run;
  }
  // Measures the longest offset over a half-open range of frames; the frame at to is not included.
  static float Largest(const std::vector<Vec2>& path, std::size_t from, std::size_t to) {
    float m = 0;
    for (std::size_t i = from; i < to; ++i) m = std::max(m, path[i].Length());
    return m;
  }
};

TEST_F(Shake, StaysWithinItsStrengthAndEndsAtRest) {
  const ShakeRun run = Run({30, 50, 90, false, false}, 11);
  EXPECT_EQ(run.last, Vec2(10, 20));
  // The small margin over the strength of 30 allows for float rounding in the length.
  EXPECT_LE(Largest(run.path, 0, 60), 30.001f);
  // Without fade-out the late offsets are as large as the early ones.
  EXPECT_GT(Largest(run.path, 40, 58), 20.f);
}

TEST_F(Shake, FadeOutShrinksTheOffsetsTowardsTheEnd) {
  const ShakeRun run = Run({30, 20, 90, false, true}, 11);
  EXPECT_GT(Largest(run.path, 0, 10), 20.f);
  EXPECT_LT(Largest(run.path, 50, 60), 10.f);
  EXPECT_EQ(run.last, Vec2(10, 20));
}

TEST_F(Shake, SnappingKeepsWholeUnitsAndTheSeedRepeatsThePath) {
  const ShakeRun a = Run({25, 30, 90, true, false}, 4);
  // The rest position has whole coordinates, so the offsets are whole just when the positions are.
  for (const Vec2& p : a.path) {
    EXPECT_EQ(p.x, std::round(p.x));
    EXPECT_EQ(p.y, std::round(p.y));
  }
  const ShakeRun b = Run({25, 30, 90, true, false}, 4);
  EXPECT_EQ(a.path, b.path);
}

}  // namespace
}  // namespace tween_test
