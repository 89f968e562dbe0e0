/*
 * Builds the ready-made tweens. Most functions pair a getter and a setter on the target with an
 * end value and an interpolation function; Make wraps them in a ValueTween, adds it to the running
 * world's manager and returns a handle. Nothing is read or written here: the getter runs at the
 * first render and the setter at each one. The lambdas hold raw pointers, which works because
 * ValueTween checks that the owner is alive before it calls either. Creating a tween needs a
 * current world with a manager, as TweenManager::Current throws without one.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::tween {
namespace {

// ValueTween keeps its interpolation as a plain function pointer over const references, so these
// wrappers give the types one common shape.
float LerpFloat(const float& a, const float& b, float t) { return a + (b - a) * t; }
Vec2 LerpVec2(const Vec2& a, const Vec2& b, float t) { return Vec2::Lerp(a, b, t); }
Vec3 LerpVec3(const Vec3& a, const Vec3& b, float t) { return Vec3::Lerp(a, b, t); }
Color LerpColor(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }

// The turn from `from` to `to` that is at most half a circle.
float ShortTurn(float from, float to) {
  // fmod keeps the sign and stays within one turn, so a single correction is enough: 350 to 10
  // gives -340, then +20. Exactly half a turn comes out as +180.
  float d = std::fmod(to - from, 360.f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// The result may leave 0..360: from 350 to 10 the halfway point is 360, and a full turn would give
// 370 instead of 10.
Vec3 LerpEuler(const Vec3& a, const Vec3& b, float t) {
  return {a.x + ShortTurn(a.x, b.x) * t, a.y + ShortTurn(a.y, b.y) * t, a.z + ShortTurn(a.z, b.z) * t};
}

template <class T, class Target>
Tweener Make(Target* target, const char* kind, std::function<T()> get, std::function<void(const T&)> set, T to,
             float duration, typename ValueTween<T>::Lerp lerp) {
  // Checked before the state is made, because a ValueTween without a live owner would never write.
  if (!target) {
    Log::Error("tween ", kind, ": no target");
    return {};
  }
  auto state = std::make_shared<ValueTween<T>>(Ref<Object>(target), std::move(get), std::move(set), to, duration, lerp);
  return Tweener(TweenManager::Current().Add(std::move(state)));
}

}  // namespace

Tweener LocalMove(Transform* t, Vec3 to, float duration) {
  return Make<Vec3>(
      t, "LocalMove", [t] { return t->localPosition(); }, [t](const Vec3& v) { t->localPosition(v); }, to, duration,
      LerpVec3);
}

Tweener LocalMoveX(Transform* t, float to, float duration) {
  return Make<float>(
      t, "LocalMoveX", [t] { return t->localPosition().x; },
      [t](const float& x) {
        // The position is read anew at each write, so a LocalMoveY or other code can move the
        // remaining axes at the same time.
        Vec3 p = t->localPosition();
        p.x = x;
        t->localPosition(p);
      },
      to, duration, LerpFloat);
}

Tweener LocalMoveY(Transform* t, float to, float duration) {
  return Make<float>(
      t, "LocalMoveY", [t] { return t->localPosition().y; },
      [t](const float& y) {
        Vec3 p = t->localPosition();
        p.y = y;
        t->localPosition(p);
      },
      to, duration, LerpFloat);
}

Tweener AnchorPos(RectTransform* r, Vec2 to, float duration) {
  return Make<Vec2>(
      r, "AnchorPos", [r] { return r->anchoredPosition(); }, [r](const Vec2& v) { r->anchoredPosition(v); }, to,
      duration, LerpVec2);
}

Tweener AnchorPosX(RectTransform* r, float to, float duration) {
  return Make<float>(
      r, "AnchorPosX", [r] { return r->anchoredPosition().x; },
      [r](const float& x) {
        // Takes y as it stands now, so AnchorPosX and AnchorPosY can run together on one
        // rectangle.
        r->anchoredPosition({x, r->anchoredPosition().y});
      },
      to, duration, LerpFloat);
}

Tweener AnchorPosY(RectTransform* r, float to, float duration) {
  return Make<float>(
      r, "AnchorPosY", [r] { return r->anchoredPosition().y; },
      [r](const float& y) {
        r->anchoredPosition({r->anchoredPosition().x, y});
      },
      to, duration, LerpFloat);
}

Tweener LocalRotate(Transform* t, Vec3 to, float duration) {
  return Make<Vec3>(
      t, "LocalRotate", [t] { return t->localEulerAngles(); }, [t](const Vec3& e) { t->localEulerAngles(e); }, to,
      duration, LerpEuler);
}

Tweener Scale(Transform* t, Vec3 to, float duration) {
  return Make<Vec3>(
      t, "Scale", [t] { return t->localScale(); }, [t](const Vec3& s) { t->localScale(s); }, to, duration, LerpVec3);
}

Tweener Scale(Transform* t, float to, float duration) { return Scale(t, Vec3{to, to, to}, duration); }

Tweener Fade(Graphic* g, float to, float duration) {
  return Make<float>(
      g, "Fade", [g] { return g->alpha(); }, [g](const float& a) { g->alpha(a); }, to, duration, LerpFloat);
}

Tweener ColorTo(Graphic* g, Color to, float duration) {
  return Make<Color>(
      g, "ColorTo", [g] { return g->color(); }, [g](const Color& c) { g->color(c); }, to, duration, LerpColor);
}

Tweener Fade(CanvasGroup* g, float to, float duration) {
  return Make<float>(
      g, "Fade", [g] { return g->alpha(); }, [g](const float& a) { g->alpha(a); }, to, duration, LerpFloat);
}

Tweener Fade(SpriteRenderer* s, float to, float duration) {
  // The sprite's alpha lives in its colour, so the setter puts the new alpha into the current
  // colour and keeps red, green and blue.
  return Make<float>(
      s, "Fade", [s] { return s->color().a; }, [s](const float& a) { s->color(s->color().WithAlpha(a)); }, to, duration,
      LerpFloat);
}

// Writes alpha too. Beside a Fade on the same sprite, the tween made later steps later and decides
// the alpha.
Tweener ColorTo(SpriteRenderer* s, Color to, float duration) {
  return Make<Color>(
      s, "ColorTo", [s] { return s->color(); }, [s](const Color& c) { s->color(c); }, to, duration, LerpColor);
}

Tweener Float(Object* owner, float from, float to, float duration, std::function<void(float)> setter) {
  // A getter that returns a constant fixes the start, and To also refuses an empty setter for this
  // function.
  return To(
      owner, [from] { return from; }, std::move(setter), to, duration);
}

Tweener To(Object* owner, std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
  // Calling an empty std::function throws, which would otherwise show only at the first render,
  // far from the faulty call.
  if (!getter || !setter) {
    Log::Error("tween To: a getter and a setter are needed");
    return {};
  }
  return Make<float>(
      owner, "To", std::move(getter), [set = std::move(setter)](const float& v) { set(v); }, to, duration, LerpFloat);
}

Tweener ShakeAnchorPos(RectTransform* r, float duration, ShakeDef shake) {
  if (!r) {
    Log::Error("tween ShakeAnchorPos: no target");
    return {};
  }
  // ShakeTween is its own kind of state with no getter or setter to pass, so this skips Make and
  // repeats its target check.
  return Tweener(TweenManager::Current().Add(std::make_shared<ShakeTween>(r, duration, shake)));
}

}  // namespace engine::tween
