#include "shell/Prologue_Base.h"

#include "engine/ui/Image.h"
#include "shell/TREE.h"

void Prologue_Base::Awake() {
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
