#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on. With allowSwitchOff false the last toggle
// that is on cannot be switched off, by a press or by code.
class ToggleGroup : public Component {
 public:
  static void Reflect(FieldSet<ToggleGroup>& fields);

  bool allowSwitchOff() const { return allowSwitchOff_; }
  void allowSwitchOff(bool v) { allowSwitchOff_ = v; }
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // A member turned on: the others turn off.
  void NotifyToggleOn(Toggle* toggle);

 private:
  bool allowSwitchOff_ = false;
  std::vector<Toggle*> toggles_;
};

}  // namespace engine
