#include "shell/Prologue_Scene_02.h"

#include "engine/io/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "shell/TREE.h"

ENGINE_REGISTER_COMPONENT(Prologue_Scene_02);

void Prologue_Scene_02::Init() {
  Parent = ImageOf(static_cast<int>(ROOT::PARENT));
  Help = ImageOf(static_cast<int>(ROOT::HELP));
  seq.Append(engine::tween::Fade(Parent.get(), 1, 1))
      .Append(engine::tween::Fade(Help.get(), 1, 0.1f))
      .Join(engine::tween::ShakeAnchorPos(&Help->gameObject()->RequireComponent<engine::RectTransform>(), 1,
                                          {20, 30, 90, false, false}))
      .AppendInterval(1);
  seq.OnPlay([this] {
    TREE::SetActiveChildObject(gameObject(), true);
    Parent->color(engine::Color::White().WithAlpha(0));
    Help->color(engine::Color::White().WithAlpha(0));
  });
  seq.Pause();
}
