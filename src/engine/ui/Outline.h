#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {

// Outlines the Text on the same object: four copies of the text shifted by
// (±x, ±y) of `effectDistance`, in `effectColor` (its alpha times the text's),
// drawn under the text.
class Outline : public Component {
 public:
  static void Reflect(FieldSet<Outline>& fields);

  Color effectColor() const { return effectColor_; }
  void effectColor(Color c) { effectColor_ = c; }
  Vec2 effectDistance() const { return effectDistance_; }
  void effectDistance(Vec2 d) { effectDistance_ = d; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color effectColor_{0, 0, 0, 0.5f};
  Vec2 effectDistance_{1, -1};
};

}  // namespace engine
