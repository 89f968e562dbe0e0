#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off control. A click flips it; `graphic` (the check mark) shows while it is
// on. onValueChanged is raised only when the state really changes.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  static void Reflect(FieldSet<Toggle>& fields);

  bool isOn() const { return isOn_; }
  void isOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  ToggleGroup* group() const { return group_.get(); }
  void group(Ref<ToggleGroup> g);
  Graphic* graphic() const { return graphic_.get(); }
  void graphic(Ref<Graphic> g);

  Event<bool> onValueChanged;
  void OnPointerClick(PointerEventData& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(bool value, bool notify);
  void ShowGraphic();

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
  Ref<Graphic> graphic_;
};

}  // namespace engine
