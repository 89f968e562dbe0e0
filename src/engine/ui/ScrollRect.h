#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Scrolls `content` (a child of `viewport`) vertically by dragging. Let go, it
// keeps moving and slows down (inertia); pulled past an end it stretches less and
// less and springs back (elastic). Put a RectMask on the viewport so the content
// is clipped, for drawing and for presses.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  static void Reflect(FieldSet<ScrollRect>& fields);

  RectTransform* content() const { return content_.get(); }
  void content(Ref<RectTransform> c) { content_ = c; }
  RectTransform* viewport() const;
  void viewport(Ref<RectTransform> v) { viewport_ = v; }
  bool vertical() const { return vertical_; }
  void vertical(bool v) { vertical_ = v; }
  MovementType movementType() const { return movementType_; }
  void movementType(MovementType m) { movementType_ = m; }
  bool inertia() const { return inertia_; }
  void inertia(bool v) { inertia_ = v; }
  float decelerationRate() const { return decelerationRate_; }
  void decelerationRate(float v) { decelerationRate_ = v; }
  float elasticity() const { return elasticity_; }
  void elasticity(float v) { elasticity_ = v; }
  float velocity() const { return velocity_; }
  void velocity(float v) { velocity_ = v; }
  // 1 at the top of the content, 0 at the bottom.
  float verticalNormalizedPosition() const;
  void verticalNormalizedPosition(float value);

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

 protected:
  void LateUpdate() override;

 private:
  struct Bounds {
    float contentMin = 0, contentMax = 0, viewMin = 0, viewMax = 0;
  };
  Bounds VerticalBounds() const;
  // How far the content must move (at `delta` from where it is) to be back in bounds.
  float Offset(float delta) const;
  void SetContentY(float y);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float elasticity_ = 0.1f;
  float velocity_ = 0;
  bool dragging_ = false;
  float pointerStartY_ = 0, contentStartY_ = 0, prevContentY_ = 0;
};

}  // namespace engine
