#pragma once
#include "engine/core/Ref.h"
#include "shell/ImageAnim.h"

// The logo scene: plays the logo's frames once, holds, fades out, goes to "Title".
class Mgr_Logo : public engine::Component {
 public:
  engine::Ref<ImageAnim> anim;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine LogoProc();
};
