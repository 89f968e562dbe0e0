#pragma once
#include "engine/core/Ref.h"
#include "engine/scene2d/Camera.h"
#include "shell/MonoSingleton.h"

// Leaves a short touch mark wherever a touch begins, above every screen.
class TouchEventMgr : public MonoSingleton<TouchEventMgr> {
 public:
  engine::Camera* cam();

 protected:
  void Update() override;

 private:
  engine::Ref<engine::Camera> cam_;
};
