/*
 * Builds sprites in code, the short form delegating to the full one.
 */
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
  // A null texture gives an empty rect. The size is read before the move below empties the
  // pointer.
  Rect rect{0, 0, texture ? texture->size.x : 0, texture ? texture->size.y : 0};
  return Create(std::move(texture), rect, {0.5f, 0.5f});
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot) {
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::move(texture);
  sprite->rect = rect;
  sprite->pivot = pivot;
  return sprite;
}

}  // namespace engine
