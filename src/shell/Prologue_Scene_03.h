#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "shell/Prologue_Base.h"

// The journey: the airplane fades in, the hands rise, the screen goes black.
class Prologue_Scene_03 : public Prologue_Base {
 public:
  enum class ROOT { AIRPLANE = 0, HANDS = 1, BLACKOUT = 2 };

  engine::Ref<engine::Image> Airplane, Hands, Blackout;

 protected:
  void Init() override;
};
