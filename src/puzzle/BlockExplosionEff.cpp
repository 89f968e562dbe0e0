/*
 * Destroys its own game object when an animation event passes "Remove"; any other message does
 * nothing.
 */
#include "puzzle/BlockExplosionEff.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/core/World.h"
#include "engine/io/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(BlockExplosionEff);
ENGINE_REGISTER_ANIMATION_EVENT(BlockExplosionEff, AnimCallback);

void BlockExplosionEff::AnimCallback(const std::string& msg) {
  if (msg == "Remove") engine::Destroy(gameObject());
}
