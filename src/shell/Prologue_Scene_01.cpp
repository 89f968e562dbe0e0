#include "shell/Prologue_Scene_01.h"

#include "engine/io/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "shell/TREE.h"

ENGINE_REGISTER_COMPONENT(Prologue_Scene_01);

void Prologue_Scene_01::Init() {
  Phone = ImageOf(static_cast<int>(ROOT::PHONE));
  Exc = ImageOf(static_cast<int>(ROOT::EXCLAMATION));
  seq.Append(engine::tween::Fade(Phone.get(), 1, 1))
      .Append(engine::tween::Fade(Exc.get(), 1, 0.1f))
      .Join(engine::tween::ShakeAnchorPos(&Exc->gameObject()->RequireComponent<engine::RectTransform>(), 1,
                                          {30, 50, 90, false, false}))
      .AppendInterval(1);
  seq.OnPlay([this] {
    TREE::SetActiveChildObject(gameObject(), true);
    Phone->color(engine::Color::White().WithAlpha(0));
    Exc->color(engine::Color::White().WithAlpha(0));
  });
  seq.Pause();
}
