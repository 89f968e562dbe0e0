#include "engine/scene2d/SpriteRenderer.h"

#include "engine/io/ComponentRegistry.h"

namespace engine {

void SpriteRenderer::Reflect(FieldSet<SpriteRenderer>& f) {
  f.Setter("sprite", &SpriteRenderer::sprite)
      .Setter("color", &SpriteRenderer::color)
      .Setter("flipX", &SpriteRenderer::flipX)
      .Setter("flipY", &SpriteRenderer::flipY)
      .Setter("sortingLayer", &SpriteRenderer::sortingLayerName)
      .Setter("sortingOrder", &SpriteRenderer::sortingOrder);
}

ENGINE_REGISTER_COMPONENT(SpriteRenderer);

}  // namespace engine
