#pragma once
#include "engine/core/Component.h"

// The main scene's controller. For now it brings up what the main scene needs of
// the shell (touch marks and the back key); the tower screens grow around it.
class Mgr_MainScene : public engine::Component {
 protected:
  void Awake() override;
};
