/*
 * Plays a list of sprites once in a coroutine begun by Start, then destroys its own object.
 */
#include "shell/TouchMark.h"

#include "engine/core/World.h"
#include "engine/io/ComponentRegistry.h"
#include "shell/CoroutineUtil.h"

ENGINE_REGISTER_COMPONENT(TouchMark);

void TouchMark::Reflect(engine::FieldSet<TouchMark>& f) { f.Field("sprites", &TouchMark::sprites); }

void TouchMark::Awake() { render = GetComponent<engine::SpriteRenderer>(); }

void TouchMark::Start() { StartCoroutine(Play()); }

engine::Routine TouchMark::Play() {
  // Without a renderer the waits still run before the removal; with no sprites there is no wait at
  // all.
  for (const auto& sprite : sprites) {
    if (render) render->sprite(sprite);
    co_await CoroutineUtil::Wait(2);
  }
  engine::Destroy(gameObject());
}
