/*
 * Drives the combo through one setter, Combocount(int), which updates the label and, above 0,
 * plays a sound and triggers the animation. The animation's event calls ComboReset, which pays out
 * and sets 0.
 */
#include "puzzle/Mgr_ComboUI.h"

#include <algorithm>
#include <string>

#include "data/GlobalData.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/io/ComponentRegistry.h"
#include "puzzle/Mgr_CoinUI.h"
#include "puzzle/Mgr_Playboard.h"
#include "shell/Mgr_Audio.h"

ENGINE_REGISTER_COMPONENT(Mgr_ComboUI);
ENGINE_REGISTER_ANIMATION_EVENT(Mgr_ComboUI, ComboReset);

void Mgr_ComboUI::Reflect(engine::FieldSet<Mgr_ComboUI>& f) { f.Field("MaxCombo", &Mgr_ComboUI::MaxCombo); }

void Mgr_ComboUI::Awake() {
  anim = GetComponent<engine::Animator>();
  txt_combo = GetComponentInChildren<engine::Text>(true);
  Combocount(0);
}

void Mgr_ComboUI::Start() {
  if (Mgr_Playboard* board = Mgr_Playboard::instance.get())
    stateChanged_ = board->OnChangeState.Subscribe([this](Mgr_Playboard::STATE state) {
      // Pausing also freezes the time left for the next pop. Every other state runs at full speed,
      // OVER included, so the last combo can still play out.
      if (anim) anim->speed(state == Mgr_Playboard::STATE::PAUSE ? 0.f : 1.f);
    });
}

void Mgr_ComboUI::OnDestroy() { stateChanged_.Reset(); }

void Mgr_ComboUI::Combocount(int v) {
  combocount = v;
  // A reset returns before Replay, so it does not restart the animation.
  if (v <= 0) {
    if (txt_combo) txt_combo->text("");
    return;
  }
  // A combo of 1 plays the first pop; every combo past the 24th plays the last.
  if (Mgr_Audio* audio = Mgr_Audio::instance()) audio->Play(static_cast<Mgr_Audio::ID_SE>(std::clamp(v, 0, 24)));
  if (txt_combo) txt_combo->text(std::to_string(v));
  Replay();
}

void Mgr_ComboUI::Replay() {
  if (anim) anim->SetTrigger("Combo");
}

void Mgr_ComboUI::ComboReset() {
  // Record and payment both read the count, so they come before it is cleared. A combo of 4 at a
  // multiplier of 1.5 pays 6 coins.
  MaxCombo = std::max(MaxCombo, Combocount());
  if (Mgr_CoinUI* coins = Mgr_CoinUI::instance())
    coins->count(coins->count() +
                 GlobalData::SkillTable::Game_BonusCoinMultipiler() * static_cast<float>(Combocount()));
  Combocount(0);
}
