#pragma once
#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/tween/ShakeDef.h"
#include "engine/tween/Tweener.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Object;
class RectTransform;
class SpriteRenderer;
class Transform;

// The kinds of tween. Each one plays from the frame after it is made (unless
// paused or put in a sequence) with the OutQuad ease (shakes: Linear), and takes
// its start value when it first runs, not here. Its owner is the object it
// writes to; when that object is destroyed the tween dies with it and never
// writes again. A missing target is logged and gives an empty handle.
namespace tween {

// Local position of a transform (for a RectTransform under a rectangle, the
// position its anchors and pivot give), whole or one axis.
Tweener LocalMove(Transform* target, Vec3 to, float duration);
Tweener LocalMoveX(Transform* target, float to, float duration);
Tweener LocalMoveY(Transform* target, float to, float duration);

// Anchored position of a RectTransform, whole or one axis.
Tweener AnchorPos(RectTransform* target, Vec2 to, float duration);
Tweener AnchorPosX(RectTransform* target, float to, float duration);
Tweener AnchorPosY(RectTransform* target, float to, float duration);

// Local Euler angles in degrees, each axis the short way (never more than 180°);
// ends on exactly the angles given.
Tweener LocalRotate(Transform* target, Vec3 to, float duration);
Tweener Scale(Transform* target, Vec3 to, float duration);
Tweener Scale(Transform* target, float to, float duration);

// Alpha alone (the colour's other channels are left to others) or the whole colour.
Tweener Fade(Graphic* target, float to, float duration);
Tweener ColorTo(Graphic* target, Color to, float duration);
Tweener Fade(CanvasGroup* target, float to, float duration);
Tweener Fade(SpriteRenderer* target, float to, float duration);
Tweener ColorTo(SpriteRenderer* target, Color to, float duration);

// A float through a setter, which is called only while `owner` lives: from a fixed
// start, or from what `getter` reads when the tween first runs.
Tweener Float(Object* owner, float from, float to, float duration, std::function<void(float)> setter);
Tweener To(Object* owner, std::function<float()> getter, std::function<void(float)> setter, float to, float duration);

// Shakes the anchored position around where it rests and leaves it there at the end.
Tweener ShakeAnchorPos(RectTransform* target, float duration, ShakeDef shake = {});

}  // namespace tween
}  // namespace engine
