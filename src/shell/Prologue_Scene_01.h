#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "shell/Prologue_Base.h"

// A call: the phone fades in and an exclamation mark shakes over it.
class Prologue_Scene_01 : public Prologue_Base {
 public:
  enum class ROOT { PHONE = 0, EXCLAMATION = 1 };

  engine::Ref<engine::Image> Phone, Exc;

 protected:
  void Init() override;
};
