/*
 * Plays a list of sprites on the object's image as a routine, one sprite every Wait frames. isrun
 * marks a running routine, and Run refuses a second one unless overlabPlay allows it. Without Loop
 * the last sprite stays on the image.
 */
#include "shell/ImageAnim.h"

#include "engine/core/Log.h"
#include "engine/io/ComponentRegistry.h"
#include "shell/CoroutineUtil.h"

ENGINE_REGISTER_COMPONENT(ImageAnim);

void ImageAnim::Reflect(engine::FieldSet<ImageAnim>& f) {
  f.Field("sprites", &ImageAnim::sprites)
      .Field("Loop", &ImageAnim::Loop)
      .Field("Wait", &ImageAnim::Wait)
      .Field("overlabPlay", &ImageAnim::overlabPlay)
      .Field("autorun", &ImageAnim::autorun);
}

void ImageAnim::Validate(engine::LoadContext& ctx) const {
  if (sprites.empty() && Loop) ctx.Fail("an ImageAnim without sprites cannot loop");
  if (Wait < 1) ctx.Fail("an ImageAnim needs Wait of at least 1 frame");
}

void ImageAnim::Awake() { img = GetComponent<engine::Image>(); }

void ImageAnim::OnEnable() {
  if (autorun) Run();
}

// Clears the mark so that Run is not refused after the object is enabled again.
void ImageAnim::OnDisable() { isrun = false; }

void ImageAnim::Run() {
  if (!gameObject()->activeInHierarchy()) return;
  if (!overlabPlay && isrun) return;
  StartCoroutine(AnimProc());
}

engine::Routine ImageAnim::AnimProc() {
  const std::size_t count = sprites.size();
  if ((count == 0 && Loop) || Wait < 1) {
    // Either would spin for ever inside one frame.
    engine::Log::Error(path(), ": ImageAnim cannot play (", count, " sprites, Wait ", Wait, ")");
    co_return;
  }
  isrun = true;
  for (std::size_t index = 0;; ++index) {
    if (index >= count) {
      if (!Loop) break;
      index = 0;
    }
    if (img) img->sprite(sprites[index]);
    // With 3 sprites and Wait 4, one round takes 12 frames.
    co_await CoroutineUtil::Wait(Wait);
  }
  isrun = false;
}
