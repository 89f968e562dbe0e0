/*
 * Goes through the current touches on each Update and instantiates one mark per touch that has
 * just begun; touches in other phases add none.
 */
#include "shell/TouchEventMgr.h"

#include "engine/app/Input.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/Prefab.h"
#include "engine/io/Resources.h"

ENGINE_REGISTER_COMPONENT(TouchEventMgr);

engine::Camera* TouchEventMgr::cam() {
  // Looked up again whenever the cached reference is empty.
  if (!cam_) cam_ = engine::Camera::main();
  return cam_.get();
}

void TouchEventMgr::Update() {
  for (const engine::Touch& touch : engine::Input::touches()) {
    if (touch.phase != engine::TouchPhase::Began) continue;
    auto prefab = engine::Resources::Load<engine::Prefab>("Prefabs/TouchMark");
    engine::Camera* camera = cam();
    if (!prefab || !camera) continue;
    // The point is converted at depth 0, then moved 10 units along Forward.
    engine::Vec3 at =
        camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0}) + engine::Vec3::Forward() * 10;
    engine::Instantiate(prefab, at, {0, 0, 0});
  }
}
