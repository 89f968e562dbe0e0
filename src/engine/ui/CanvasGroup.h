#pragma once
#include "engine/core/Component.h"

namespace engine {

// Fades and locks a whole subtree: alpha multiplies down the tree, `interactable`
// off disables its buttons and toggles, `blocksRaycasts` off lets presses through.
class CanvasGroup : public Component {
 public:
  static void Reflect(FieldSet<CanvasGroup>& fields);

  float alpha() const { return alpha_; }
  void alpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
  bool interactable() const { return interactable_; }
  void interactable(bool v) { interactable_ = v; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void blocksRaycasts(bool v) { blocksRaycasts_ = v; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace engine
