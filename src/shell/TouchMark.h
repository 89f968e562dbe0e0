#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/io/FieldSet.h"
#include "engine/render/Sprite.h"
#include "engine/scene2d/SpriteRenderer.h"

// The short mark a touch leaves: shows its frames two rendered frames each, then
// removes itself.
class TouchMark : public engine::Component {
 public:
  static void Reflect(engine::FieldSet<TouchMark>& fields);

  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  engine::Ref<engine::SpriteRenderer> render;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine Play();
};
