/*
 * Prepares a paused sequence of four steps in a row, 1 + 1 + 1 + 2 = 5 in total, the third being a
 * plain wait before the blackout.
 */
#include "shell/Prologue_Scene_03.h"

#include "engine/io/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "shell/TREE.h"

ENGINE_REGISTER_COMPONENT(Prologue_Scene_03);

void Prologue_Scene_03::Init() {
  Airplane = ImageOf(static_cast<int>(ROOT::AIRPLANE));
  Hands = ImageOf(static_cast<int>(ROOT::HANDS));
  Blackout = ImageOf(static_cast<int>(ROOT::BLACKOUT));
  seq.Append(engine::tween::Fade(Airplane.get(), 1, 1))
      .Append(engine::tween::LocalMoveY(Hands->transform(), 0, 1))
      .AppendInterval(1)
      .Append(engine::tween::Fade(Blackout.get(), 1, 2));
  // Playing resets both fades to alpha 0 and puts the hands 1920 below their end point of 0.
  seq.OnPlay([this] {
    TREE::SetActiveChildObject(gameObject(), true);
    Airplane->color(engine::Color::White().WithAlpha(0));
    Hands->transform()->localPosition({0, -1920, 0});
    Blackout->color(engine::Color::Black().WithAlpha(0));
  });
  seq.Pause();
}
