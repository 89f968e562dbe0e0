#include "tower/Mgr_MainScene.h"

#include "engine/io/ComponentRegistry.h"
#include "shell/Mgr_BackButton.h"
#include "shell/TouchEventMgr.h"

ENGINE_REGISTER_COMPONENT(Mgr_MainScene);

void Mgr_MainScene::Awake() {
  TouchEventMgr::instance();
  Mgr_BackButton::instance();
}
