#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

// Base of what a canvas draws (Image, Text): a colour that tints it and whether it
// takes presses.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  virtual void color(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void alpha(float a) { color(color_.WithAlpha(a)); }

  bool raycastTarget() const { return raycastTarget_; }
  void raycastTarget(bool v) { raycastTarget_ = v; }

 protected:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace engine
