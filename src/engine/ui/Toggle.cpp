/*
 * Flips an on/off state and keeps a check graphic and an optional group in step with it. Clicks
 * and both setters end in Set, which may refuse the change.
 */
#include "engine/ui/Toggle.h"

#include "engine/io/ComponentRegistry.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Reflect(FieldSet<Toggle>& f) {
  ReflectSelectable(f);
  // Setting `isOn` by its field name raises no event.
  f.Setter("isOn", &Toggle::SetIsOnWithoutNotify).Setter("group", &Toggle::group).Setter("graphic", &Toggle::graphic);
}

ENGINE_REGISTER_COMPONENT(Toggle);

void Toggle::group(Ref<ToggleGroup> g) {
  if (group_ && isActiveAndEnabled()) group_->UnregisterToggle(this);
  group_ = g;
  if (group_ && isActiveAndEnabled()) {
    group_->RegisterToggle(this);
    if (isOn_) group_->NotifyToggleOn(this);
  }
}

void Toggle::graphic(Ref<Graphic> g) {
  graphic_ = g;
  ShowGraphic();
}

void Toggle::OnEnable() {
  if (group_) {
    group_->RegisterToggle(this);
    if (isOn_) group_->NotifyToggleOn(this);
  }
  ShowGraphic();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (group_) group_->UnregisterToggle(this);
}

void Toggle::Set(bool value, bool notify) {
  if (value == isOn_) return;
  // A toggle that is not active and enabled changes without asking its group.
  ToggleGroup* g = isActiveAndEnabled() ? group_.get() : nullptr;
  // The last toggle on in a group that forbids it stays on.
  if (!value && g && !g->allowSwitchOff() && g->ActiveToggles().size() <= 1) return;
  // Stored before the group is told: the old toggle and this one then both count as on, so the old
  // one is not the last and may switch off.
  isOn_ = value;
  ShowGraphic();
  if (value && g) g->NotifyToggleOn(this);
  if (notify) onValueChanged.Raise(isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* gr = graphic_.get()) gr->enabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) isOn(!isOn_);
}

}  // namespace engine
