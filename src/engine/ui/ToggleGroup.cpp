/*
 * Holds the registered toggles and switches the others off when one turns on. Each switch-off goes
 * back through Toggle::isOn, so the toggle's own rules apply and its event is raised.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/io/ComponentRegistry.h"
#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Reflect(FieldSet<ToggleGroup>& f) { f.Setter("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

ENGINE_REGISTER_COMPONENT(ToggleGroup);

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles_)
    if (t->isOn()) out.push_back(t);
  return out;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  // A repeated registration is ignored, so a toggle counts once in ActiveToggles. Toggle::Set
  // needs that count to tell the last one on.
  if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), toggle), toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
  // A copy: turning a toggle off runs handlers that may change the group.
  for (Toggle* t : std::vector<Toggle*>(toggles_))
    if (t != toggle && t->isOn()) t->isOn(false);
}

}  // namespace engine
