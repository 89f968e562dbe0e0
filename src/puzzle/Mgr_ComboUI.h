#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/io/FieldSet.h"
#include "engine/ui/Text.h"
#include "shell/Singleton.h"

// The running combo: every popped group raises it, with a rising pop sound, and
// restarts the combo animation; when that animation plays out before the next
// pop, the combo pays its coins and starts again from 0. The animation's length
// is therefore the time allowed between two pops of one combo.
class Mgr_ComboUI : public Singleton<Mgr_ComboUI> {
 public:
  static void Reflect(engine::FieldSet<Mgr_ComboUI>& fields);

  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Text> txt_combo;
  int MaxCombo = 0;

  int Combocount() const { return combocount; }
  void Combocount(int v);
  // Called by the combo animation's event when it has played out.
  void ComboReset();
  void Replay();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  int combocount = 0;
  engine::Subscription stateChanged_;
};
