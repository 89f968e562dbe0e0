#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

// Base of the controls a press works (Button, Toggle): whether it takes presses,
// and the tint of its target graphic while pressed or not interactable. A
// CanvasGroup above it with `interactable` off makes it non-interactable too.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable() const { return interactable_; }
  void interactable(bool v);
  // Its own flag, its enabled state and every CanvasGroup above it.
  bool IsInteractable() const;

  Graphic* targetGraphic() const { return targetGraphic_.get(); }
  void targetGraphic(Ref<Graphic> g) { targetGraphic_ = g; }
  Color pressedColor() const { return pressedColor_; }
  void pressedColor(Color c) { pressedColor_ = c; }
  Color disabledColor() const { return disabledColor_; }
  void disabledColor(Color c) { disabledColor_ = c; }
  // None: the image keeps its sprite and only the tint shows the press.
  const std::shared_ptr<Sprite>& pressedSprite() const { return pressedSprite_; }
  void pressedSprite(std::shared_ptr<Sprite> s);

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;

 protected:
  template <class T>
  static void ReflectSelectable(FieldSet<T>& f) {
    f.Setter("interactable", &Selectable::interactable)
        .Setter("targetGraphic", &Selectable::targetGraphic)
        .Setter("pressedColor", &Selectable::pressedColor)
        .Setter("disabledColor", &Selectable::disabledColor)
        .Setter("pressedSprite", &Selectable::pressedSprite);
  }
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override { ApplyTint(); }
  void ApplyTint();
  void ApplySprite(bool pushed);

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  Ref<Graphic> targetGraphic_;
  Color pressedColor_{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
  std::shared_ptr<Sprite> pressedSprite_;
  std::shared_ptr<Sprite> releasedSprite_;  // what the image showed before the press
};

}  // namespace engine
