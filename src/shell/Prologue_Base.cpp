/*
 * Builds a scene's animation once and plays it on demand: Awake collects and hides the children,
 * makes the sequence and lets Init fill it, and Run starts it and waits for its end.
 */
#include "shell/Prologue_Base.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/TREE.h"

void Prologue_Base::Awake() {
  // A repeated Awake would hide the scene again and replace its sequence.
  if (isinit) return;
  TREE::GetChildList(dic_root, gameObject());
  TREE::SetActiveChildObject(gameObject(), false);
  seq = engine::Sequence::Create(this);
  Init();
  isinit = true;
}

void Prologue_Base::Pause(bool ison) {
  if (ison) seq.Pause();
  else seq.Play();
}

engine::Routine Prologue_Base::Run() {
  seq.Play();
  co_await seq.WaitForCompletion();
}

engine::Image* Prologue_Base::ImageOf(int number) const { return &dic_root[number]->RequireComponent<engine::Image>(); }

void Prologue_Base::AppendShakenCall(engine::Image* picture, engine::Image* mark, engine::ShakeDef shake) {
  // The steps add up to 3 s: the picture from 0 to 1, the mark from 1 to 1.1 with its shake from 1
  // to 2, then the interval to 3.
  seq.Append(engine::tween::Fade(picture, 1, 1))
      .Append(engine::tween::Fade(mark, 1, 0.1f))
      .Join(engine::tween::ShakeAnchorPos(&mark->gameObject()->RequireComponent<engine::RectTransform>(), 1, shake))
      .AppendInterval(1);
  seq.OnPlay([this, picture = engine::Ref<engine::Image>(picture), mark = engine::Ref<engine::Image>(mark)] {
    TREE::SetActiveChildObject(gameObject(), true);
    picture->color(engine::Color::White().WithAlpha(0));
    mark->color(engine::Color::White().WithAlpha(0));
  });
  seq.Pause();
}
