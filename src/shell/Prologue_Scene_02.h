#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "shell/Prologue_Base.h"

// The call for help: a parent fades in and a cry for help shakes over them.
class Prologue_Scene_02 : public Prologue_Base {
 public:
  enum class ROOT { PARENT = 0, HELP = 1 };

  engine::Ref<engine::Image> Parent, Help;

 protected:
  void Init() override;
};
