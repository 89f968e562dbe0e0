/*
 * Decides whether a control takes presses and shows its state on the target graphic, by a tint
 * and, if one is set, a pressed sprite. The handlers change the pressed flag and call ApplyTint,
 * which derives the whole look anew. LateUpdate calls it too, so a change in a group above shows
 * without a notice.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::Awake() {
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::interactable(bool v) {
  interactable_ = v;
  if (!v) pressed_ = false;
  ApplyTint();
}

bool Selectable::IsInteractable() const {
  if (!interactable_ || !isActiveAndEnabled()) return false;
  // The walk starts at the object itself, and parents without a RectTransform or a group are
  // passed over.
  for (GameObject* o = gameObject(); o; o = o->parent()) {
    auto* rt = dynamic_cast<RectTransform*>(o->transform());
    if (rt && rt->parts().group && !rt->parts().group->interactable()) return false;
  }
  return true;
}

void Selectable::OnPointerDown(PointerEventData&) {
  pressed_ = IsInteractable();
  ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  ApplyTint();
}

void Selectable::OnDisable() {
  pressed_ = false;
  ApplyTint();
}

void Selectable::pressedSprite(std::shared_ptr<Sprite> s) {
  ApplySprite(false);  // a press under way gives the old sprite back first
  pressedSprite_ = std::move(s);
  ApplyTint();
}

void Selectable::ApplyTint() {
  Graphic* g = targetGraphic_.get();
  if (!g) return;
  g->tint(!IsInteractable() ? disabledColor_ : pressed_ ? pressedColor_ : Color::White());
  // A control that stops being interactable during a press gets its sprite back here.
  ApplySprite(pressed_ && IsInteractable());
}

// Released, the image gets back what it showed before the press, unless code gave
// it another sprite meanwhile.
void Selectable::ApplySprite(bool pushed) {
  auto* image = dynamic_cast<Image*>(targetGraphic_.get());
  if (!image || !pressedSprite_) return;
  // ApplyTint repeats while the press lasts; without the comparison the second call would store
  // the pressed sprite as the one to return to.
  if (pushed && image->sprite() != pressedSprite_) {
    releasedSprite_ = image->sprite();
    image->sprite(pressedSprite_);
  } else if (!pushed && image->sprite() == pressedSprite_) {
    image->sprite(std::move(releasedSprite_));
    releasedSprite_.reset();
  }
}

}  // namespace engine
