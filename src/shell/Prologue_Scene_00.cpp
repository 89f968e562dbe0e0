/*
 * Gathers the scene's three images and lays out a sequence whose steps follow one another, with
 * durations of 1.5 + 2 + 1.5 + 1 = 6 in total, left paused until something plays it.
 */
#include "shell/Prologue_Scene_00.h"

#include "engine/io/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "shell/TREE.h"

ENGINE_REGISTER_COMPONENT(Prologue_Scene_00);

void Prologue_Scene_00::Init() {
  Building = ImageOf(static_cast<int>(ROOT::BUILDING));
  Parents = ImageOf(static_cast<int>(ROOT::PARENTS));
  Fanfare = ImageOf(static_cast<int>(ROOT::FANFARE));
  seq.Append(engine::tween::Fade(Building.get(), 1, 1.5f))
      .Append(engine::tween::LocalMoveY(Parents->transform(), 0, 2))
      .Append(engine::tween::Fade(Fanfare.get(), 1, 1.5f))
      .AppendInterval(1);
  // The tweens name only their end values, so the starting ones are set here.
  seq.OnPlay([this] {
    Parents->transform()->localPosition({0, -1920, 0});
    Building->color(engine::Color::White().WithAlpha(0));
    Fanfare->color(engine::Color::White().WithAlpha(0));
    TREE::SetActiveChildObject(gameObject(), true);
  });
  seq.Pause();
}
