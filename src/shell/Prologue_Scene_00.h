#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "shell/Prologue_Base.h"

// The family tower: the building fades in, the parents rise into view, a fanfare.
class Prologue_Scene_00 : public Prologue_Base {
 public:
  enum class ROOT { BUILDING = 0, PARENTS = 1, FANFARE = 2 };

  engine::Ref<engine::Image> Building, Parents, Fanfare;

 protected:
  void Init() override;
};
