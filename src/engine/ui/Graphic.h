#pragma once
#include "engine/backend/DrawList.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/CanvasNode.h"

namespace engine {

// Base of what a canvas draws (Image, Text): a colour that tints it and whether it
// takes presses. A second multiplier, the tint, belongs to the selectable that owns
// the graphic (a pressed button darkens it) so it never fights a colour tween.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  virtual void color(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void alpha(float a) { color(color_.WithAlpha(a)); }

  bool raycastTarget() const { return raycastTarget_; }
  void raycastTarget(bool v) { raycastTarget_ = v; }

  Color tint() const { return tint_; }
  void tint(Color c) { tint_ = c; }

  // Appends the element's commands; `node` says where it is and how it fades.
  virtual void Draw(const CanvasNode& node, DrawList& out) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Colour with tint and group alpha applied.
  Color FinalColor(Color base, float groupAlpha) const {
    Color c = base * tint_;
    c.a *= groupAlpha;
    return c;
  }

  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace engine
